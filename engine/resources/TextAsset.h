#pragma once
// A text file loaded as a resource: data tables, font definitions, any raw bytes.

#include <string>

namespace engine {

class TextAsset {
public:
    TextAsset(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}

    /// The resource name it was loaded under.
    const std::string& name() const { return name_; }
    /// The whole file, bytes as stored (UTF-8 for text; no line-ending conversion).
    const std::string& text() const { return text_; }
    const std::string& bytes() const { return text_; }

private:
    std::string name_;
    std::string text_;
};

}  // namespace engine
