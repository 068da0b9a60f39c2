#pragma once

#include "engine/core/Application.h"
#include "engine/text/Font.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Engine::Testing {

/// A Latin-only font, to show what happens to characters it lacks.
constexpr const char* latinFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

inline std::shared_ptr<Font> OpenFont(const std::filesystem::path& file) {
    std::string error;
    auto font = Font::Open(file, error);
    EXPECT_TRUE(font) << error;
    return font;
}

/// A run with the fonts service on the system font, and the error lines it logs.
class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.GetLogger().AddListener([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) {
                errors.emplace_back(text);
            }
        });
        fonts = &app.AddService(std::make_shared<Fonts>());
        ASSERT_TRUE(fonts->Default()) << "the system font is missing: " << Fonts::systemFontFile;
    }

    TextOptions Options(float size = 40, float width = 0) const {
        TextOptions options;
        options.font = fonts->Default();
        options.size = size;
        options.width = width;
        return options;
    }

    /// The characters of each line, with "|" between lines.
    static std::string Lines(const TextLayout& layout) {
        std::string shown;
        for (const TextLine& line : layout.Lines()) {
            if (!shown.empty() || line.firstCharacter > 0) {
                shown += "|";
            }
            for (int i = line.firstCharacter; i < line.firstCharacter + line.characterCount; ++i) {
                AppendUtf8(layout.Characters()[static_cast<size_t>(i)].code, shown);
            }
        }
        return shown;
    }

    Application app;
    Fonts* fonts = nullptr;
    std::vector<std::string> errors;
};

} // namespace Engine::Testing
