/*
 * Opens the default font of a run and registers how font files are loaded: one step opens the
 * file, and a second makes the result an asset with its path.
 */
#include "engine/text/Fonts.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/text/Font.h"

namespace Engine {

Fonts::Fonts(const std::filesystem::path& defaultFile) {
    std::string error;
    defaultFont = Font::Open(defaultFile, error);
    if (!defaultFont) {
        Log::Error("{}: the default font can't be opened, so text shows boxes: {}", defaultFile.string(), error);
    }
}

Fonts::~Fonts() = default;

Fonts* Fonts::OfRunningApplication() {
    Application* application = Application::Current();
    return application ? application->FindService<Fonts>() : nullptr;
}

void RegisterFontLoader(Resources& resources) {
    AssetLoader loader;
    loader.extensions = {".ttf", ".otf"};
    loader.decode = [](const std::filesystem::path& file, std::string& error) -> std::shared_ptr<void> {
        return Font::Open(file, error);
    };
    loader.finish = [](std::shared_ptr<void> decoded, const std::string& path) -> std::shared_ptr<Asset> {
        // The cast must name the very type that decode stored, since a void pointer no longer
        // knows it; both pointers share one ownership.
        auto font = std::static_pointer_cast<Font>(decoded);
        font->SetPath(path);
        return font;
    };
    resources.RegisterLoader<Font>(std::move(loader));
}

} // namespace Engine
