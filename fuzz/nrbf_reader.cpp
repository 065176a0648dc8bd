// Untrusted save bytes into the strict reader. Besides "no crash, no hang, no bad read", every
// accepted stream must survive a write and a second read unchanged.

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/save/NrbfReader.h"
#include "engine/save/NrbfWriter.h"

namespace {

/// One member of every kind, a nested record and a repeated enumeration type, so that every
/// reading path is reachable. The seed corpus holds streams of this layout.
engine::SaveObject Shape() {
    using engine::SaveValue;
    engine::SaveObject inner("Vec2");
    inner.Add("x", SaveValue::Float(0)).Add("y", SaveValue::Float(0));
    engine::SaveObject shape("Probe");
    shape.Add("flag", SaveValue::Bool(false))
        .Add("count", SaveValue::Int32(0))
        .Add("ratio", SaveValue::Float(0))
        .Add("name", SaveValue::String(""))
        .Add("nothing", SaveValue::NullString())
        .Add("when", SaveValue::Date({}))
        .Add("played", SaveValue::Duration({}))
        .Add("boss", SaveValue::Enum("BossID", 0))
        .Add("where", SaveValue::Object(inner))
        .Add("isNew", SaveValue::BoolArray({}))
        .Add("levels", SaveValue::Int32Array({}))
        .Add("spent", SaveValue::FloatArray({}))
        .Add("started", SaveValue::DateArray({}))
        .Add("notes", SaveValue::StringArray({}))
        .Add("bosses", SaveValue::EnumArray("BossID", {}));
    return shape;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const engine::SaveObject shape = Shape();
    const auto first = engine::NrbfReader::Read(std::span(data, size), shape);
    if (!first.Ok()) {
        if (first.error.empty() || first.errorOffset > size) __builtin_trap();
        return 0;
    }
    // Compare written bytes rather than records: NaN floats never compare equal.
    const auto written = engine::NrbfWriter::Write(*first.record, "Fuzz");
    const auto second = engine::NrbfReader::Read(written, shape);
    if (!second.Ok() || engine::NrbfWriter::Write(*second.record, "Fuzz") != written) {
        __builtin_trap();
    }
    return 0;
}
