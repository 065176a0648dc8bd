// The custom face from a photo: where the crop frame cuts for moves, zooms and turns, and
// pictures that cannot be used leaving the old face alone.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/image/Image.h"
#include "game/boss/CustomFace.h"
#include "game/boss/FaceCropFrame.h"

namespace game::testing {
namespace {

using engine::Image;
using engine::Rgba8;

// Each pixel tells where it came from.
Rgba8 Code(int x, int y) {
    // Red and green hold the low eight bits of x and y, blue the next four bits of each, so codes
    // are unique up to 4095. Pixel (460, 360) gives red 204, green 104 and blue 1 + 16 = 17.
    return {static_cast<std::uint8_t>(x & 255), static_cast<std::uint8_t>(y & 255),
            static_cast<std::uint8_t>(((x >> 8) & 15) | (((y >> 8) & 15) << 4)), 255};
}
Image Photo(int w, int h) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.SetPixel(x, y, Code(x, y));
    return image;
}

struct Point {
    int x, y;
};

TEST(CustomFaceCrop, MovesZoomsAndTurnsCutTheSquareTheFrameShows) {
    struct Case {
        const char* name;
        int width, height;
        // In world units; at 100 pixels a unit and zoom 1, a pan of 1.0 to the right moves the cut
        // 100 photo pixels to the left.
        std::vector<engine::Vector2> pans;
        float pinch;
        int turns;
        Point bottomLeft, topRight;  // photo pixels behind the face's corners (0, 0) and (255, 255)
    };
    // The centred case: (1000 - 80) / 2 = 460, so the cut covers columns 460 to 539, and rows 360
    // to 439 likewise. Zoom 2 halves the square to 40 pixels, zoom 5 leaves 16. The 60 by 50 photo
    // cannot fill 80 pixels, so its zoom rises until the short side does, and the cut is 50 pixels
    // wide, starting at (60 - 50) / 2 = 5.
    const Case cases[] = {
        {"centred", 1000, 800, {}, 1.0f, 0, {460, 360}, {539, 439}},
        {"moved", 1000, 800, {{1.0f, 0.5f}}, 1.0f, 0, {360, 310}, {439, 389}},
        {"moved past the edge stops at it", 1000, 800, {{10.0f, -10.0f}}, 1.0f, 0, {0, 720}, {79, 799}},
        {"zoomed in twice", 1000, 800, {}, 2.0f, 0, {480, 380}, {519, 419}},
        {"zoom held at five", 1000, 800, {}, 40.0f, 0, {492, 392}, {507, 407}},
        {"a quarter turn", 1000, 800, {}, 1.0f, 1, {539, 360}, {460, 439}},
        {"a half turn", 1000, 800, {}, 1.0f, 2, {539, 439}, {460, 360}},
        {"a quarter turn then moved", 1000, 800, {{1.0f, 0.0f}}, 1.0f, 1, {539, 260}, {460, 339}},
        {"four turns are none", 1000, 800, {}, 1.0f, 4, {460, 360}, {539, 439}},
        {"a photo smaller than the frame fits its short side", 60, 50, {}, 1.0f, 0, {5, 0}, {54, 49}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FaceCropFrame frame;  // 0.8 world units at 100 pixels a unit: an 80-pixel frame
        frame.SetDimensions(c.width, c.height, false);
        // Turns come before the pans because a pan follows the screen, not the photo: after a
        // quarter turn, a pan along x shifts the cut along the photo's y, from 360 to 260.
        for (int i = 0; i < c.turns; ++i) frame.Rotate();
        frame.Pinch(c.pinch);
        for (const auto& pan : c.pans) frame.Pan(pan);
        const Image face = CustomFace::MakeFace(Photo(c.width, c.height), frame);
        ASSERT_EQ(face.width(), CustomFace::kFaceSize);
        ASSERT_EQ(face.height(), CustomFace::kFaceSize);
        // Two opposite corners are enough to fix the place, size and turn of the cut. Exact
        // equality also demands that scaling copies whole pixels, as a blend of neighbours could
        // give a code that belongs to neither.
        EXPECT_EQ(face.GetPixel(0, 0), Code(c.bottomLeft.x, c.bottomLeft.y));
        EXPECT_EQ(face.GetPixel(255, 255), Code(c.topRight.x, c.topRight.y));
    }
}

TEST(CustomFaceCrop, ALockedFrameOpensFittedAndDoesNotMove) {
    FaceCropFrame frame;
    frame.SetDimensions(256, 256, true);
    // A 256-pixel face is 2.56 units wide, so a zoom of 0.3125 makes it exactly as wide as the 0.8
    // frame.
    EXPECT_FLOAT_EQ(frame.zoom, 0.8f / 2.56f);
    frame.Pan({1.0f, 1.0f});
    frame.Pinch(3.0f);
    EXPECT_FLOAT_EQ(frame.position.x, 0.0f);
    EXPECT_FLOAT_EQ(frame.zoom, 0.8f / 2.56f);
    const Image face = CustomFace::MakeFace(Photo(256, 256), frame);
    EXPECT_EQ(face.GetPixel(0, 0), Code(0, 0)) << "the whole face again";
    EXPECT_EQ(face.GetPixel(255, 255), Code(255, 255));
}

// Gives each test an empty directory of its own and counts the error lines logged meanwhile, which
// is how the tests see that a notice was given.
class CustomFaceIntake : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetPrintEnabled(false);
        // The process number keeps test programs running side by side out of each other's files.
        dir_ = std::filesystem::temp_directory_path() / ("brakkel_face_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        sink_ = engine::Log::AddSink([this](const engine::LogLine& line) {
            if (line.level == engine::LogLevel::Error) ++errors_;
        });
    }
    void TearDown() override {
        // The sink captures this fixture, so it has to go before the fixture does; a later log
        // line would otherwise reach a dead object.
        engine::Log::RemoveSink(sink_);
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        const auto path = dir_ / name;
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    static std::vector<std::uint8_t> Read(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    std::filesystem::path dir_;
    int sink_ = 0;
    int errors_ = 0;
};

// The CRC-32 that PNG chunks carry, worked out bit by bit without a table. Empty input gives 0.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xffffffffu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // Subtracting the low bit from zero makes a mask: a set bit gives all ones and lets the
        // polynomial through, a clear bit gives zero and leaves only the shift.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A real PNG whose header claims width × height (its data does not follow).
std::vector<std::uint8_t> ClaimsSize(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> png = Photo(2, 2).EncodeToPng();
    for (int i = 0; i < 4; ++i) {
        // PNG numbers are big-endian, with the width at byte 16 and the height at byte 20, after
        // the 8-byte signature and the chunk's length and type. 30000 is written as 0, 0, 0x75,
        // 0x30.
        png[16 + i] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
        png[20 + i] = static_cast<std::uint8_t>(height >> (24 - 8 * i));
    }
    // The checksum covers the chunk's type and its 13 data bytes, 17 in all from byte 12, and is
    // stored at byte 29. Without this update a decoder could refuse the file for its checksum and
    // never look at the size.
    const std::uint32_t crc = Crc32(png.data() + 12, 17);
    for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    return png;
}

TEST_F(CustomFaceIntake, APhotoBecomesTheSavedFaceAndTheRoundFaceShown) {
    const auto photo = Write("photo.png", Photo(640, 480).EncodeToPng());
    FaceCropFrame frame;
    const auto face = CustomFace::UsePhoto(photo, dir_ / "face.png", frame);
    ASSERT_TRUE(face.has_value());
    EXPECT_EQ(face->GetPixel(0, 0).a, 0) << "masked outside the round";
    EXPECT_EQ(face->GetPixel(128, 128).a, 255);
    const auto saved = engine::Image::Decode(Read(dir_ / "face.png"));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->width(), 256);
    // The untouched frame cuts the middle 80 pixels: (640 - 80) / 2 = 280 and (480 - 80) / 2 =
    // 200.
    EXPECT_EQ(saved->GetPixel(0, 0), Code(280, 200)) << "saved whole, unmasked";
    const auto restored = CustomFace::LoadSavedFace(dir_ / "face.png");
    ASSERT_TRUE(restored.has_value());
    // The file holds the full square, so equal pixels here mean that loading applies the same
    // round mask again.
    EXPECT_EQ(restored->GetPixels(), face->GetPixels());
    EXPECT_EQ(errors_, 0);
}

TEST_F(CustomFaceIntake, BadPicturesGiveANoticeAndKeepTheOldFace) {
    const std::vector<std::uint8_t> good = Photo(300, 300).EncodeToPng();
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    // The cases fail at different points: no picture at all, pixel data that stops halfway, sizes
    // that cannot be used, and no bytes. At four bytes a pixel, 30000 by 30000 would need 3.6
    // billion bytes, though the file itself is tiny.
    const Case cases[] = {
        {"not an image", {'h', 'e', 'l', 'l', 'o', ' ', 'b', 'o', 's', 's'}},
        {"truncated", std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
        {"30000 by 30000 pixels", ClaimsSize(30000, 30000)},
        {"zero pixels wide", ClaimsSize(0, 40)},
        {"an empty file", {}},
    };
    const std::vector<std::uint8_t> oldFace = Photo(256, 256).EncodeToPng();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew for each case, so damage done by one case cannot show up as a failure of
        // the next.
        const auto facePath = Write("face.png", oldFace);
        errors_ = 0;
        FaceCropFrame frame;
        EXPECT_FALSE(CustomFace::UsePhoto(Write("bad.png", c.bytes), facePath, frame).has_value());
        EXPECT_GE(errors_, 1) << "a clear notice";
        EXPECT_EQ(Read(facePath), oldFace) << "the old face stays";
    }
    errors_ = 0;
    FaceCropFrame frame;
    EXPECT_FALSE(CustomFace::UsePhoto(dir_ / "missing.jpg", dir_ / "face.png", frame).has_value());
    // A file that is not there must be reported exactly once, while the pictures above may log
    // more than one line.
    EXPECT_EQ(errors_, 1);
}

}  // namespace
}  // namespace game::testing
