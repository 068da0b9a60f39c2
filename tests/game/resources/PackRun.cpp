/*
 * Opens the game headless on a temporary data folder, loads the pack's files by kind into a
 * LoadedPack and hands that to the checks. The PackRun constructor does the opening and loading,
 * and RunAll only reads what was gathered. Loading problems travel through the log: Loader listens
 * while it works and files each error under the file it is loading. An overlay folder is laid over
 * the pack, and its files become the scope, outside which only tables and settings are kept.
 */
#include "PackCheck.h"
#include "engine/behaviour/BehaviourTreeAsset.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/resources/DataFile.h"
#include "engine/resources/ObjectReader.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/skeleton/SkeletonData.h"
#include "framework/data/achievements/AchievementCfg.h"
#include "framework/data/localization/LanguageCfg.h"
#include "framework/data/tables/CSV.h"
#include "framework/data/tables/TextResource.h"
#include "game/core/flow/LevelTitleManagerCfg.h"
#include "game/core/progress/NoteCfg.h"
#include "game/core/progress/PropCfg.h"
#include "services/compliance/ui/ComplianceTypes.h"

#include <cstdlib>
#include <set>

namespace Quarrow::PackCheck {
namespace {

using namespace Engine;

// One of these four keys at the top level is enough, so a settings file that used "name" there
// would be taken for an object and never reach the type lookup in LoadYaml.
bool IsObject(const Node& node) {
    return node.IsMap() && (node.Find("name") || node.Find("components") || node.Find("children") || node.Find("use"));
}

/// The tables the game reads through a class of its own: reading them through it reports the rows it refuses.
void ReadThroughClass(const std::string& path) {
    if (path == "Config/Prop") {
        // The result is dropped, as the call is made for the errors it logs; Load still has
        // current set, so they land under this table.
        PropCfg::Instance();
    } else if (path == "Config/Note") {
        NoteCfg::Instance();
    } else if (path == "Config/LevelTitleManager") {
        LevelTitleManagerCfg::Instance();
    } else if (path == "Config/language") {
        OrlimGame::LanguageCfg::Instance();
    } else if (path == "Config/achievement") {
        OrlimGame::AchievementCfg::Instance();
    }
}

/// Loads every file of the pack (or of the scope) by its kind, noting each error logged meanwhile under the file.
class Loader {
public:
    Loader(Application& app, LoadedPack& pack, std::vector<std::string> folders)
        : app(app), resources(app.Service<Resources>()), pack(pack), folders(std::move(folders)) {
        listener = app.GetLogger().AddListener([this](LogLevel level, std::string_view line) {
            // Errors logged between two loads have no file to stand under and are passed over.
            if (level == LogLevel::Error && current) {
                // A line that begins with the file it is about (a template a scene uses, say) stands as it is.
                std::string readable = Readable(std::string(line));
                // "UI/MainView.yaml: no root" gives "UI/MainView.yaml", which counts as named.
                // Without a colon, find returns npos and the whole line is tested.
                const std::string about = readable.substr(0, readable.find(':'));
                const bool named = about.ends_with(".yaml") || about.ends_with(".csv");
                // Inside the constructor a bare pack would mean the parameter, which the lambda
                // does not capture, hence this->.
                this->pack.faults.push_back(named ? readable : current->Name() + ": " + readable);
            }
        });
    }
    ~Loader() { app.GetLogger().RemoveListener(listener); }
    // The listener holds this, and the destructor removes it by its number: a copy would remove
    // the same listener a second time.
    Loader(const Loader&) = delete;
    Loader& operator=(const Loader&) = delete;

    void Load(const PackFile& file, bool inScope) {
        // Only the address is kept. PackRun passes a temporary that dies with the call, so current
        // is cleared again at the end.
        current = &file;
        const std::string& ext = file.extension;
        if (ext == ".csv") {
            if (auto text = resources.Load<OrlimGame::TextResource>(file.path)) {
                pack.tables.emplace_back(file, std::make_shared<OrlimGame::CSV>(*text));
                ReadThroughClass(file.path);
            }
        } else if (ext == ".yaml") {
            // Extensions are compared whole, so a ".scene.yaml" file does not match here and goes
            // on to its own branch.
            LoadYaml(file, inScope);
        } else if (inScope && ext == ".scene.yaml") {
            LoadScene(file);
        } else if (inScope && ext == ".tree.yaml") {
            pack.trees.emplace_back(file, resources.Load<BehaviourTreeAsset>(file.path));
        } else if (inScope && ext == ".skeleton.yaml") {
            pack.skeletons.emplace_back(file, resources.Load<SkeletonData>(file.path));
        }
        current = nullptr;
    }

private:
    void LoadScene(const PackFile& file) {
        std::string error;
        auto located = resources.Locate(file.path, {file.extension});
        auto node = located ? ReadDataFile(*located, error) : std::nullopt;
        if (!node) {
            Log::Error("{}", error);
            return;
        }
        ObjectReader reader(app.Types(), resources, app.GetWorld().GetLayers());
        pack.objects.push_back({file, true, reader.Read(*node)});
    }

    /// A file that holds one object is a template; another is a settings asset, named after its described kind.
    /// Settings are read whatever the scope, since the checks of ids read them.
    void LoadYaml(const PackFile& file, bool inScope) {
        std::string error;
        auto located = resources.Locate(file.path, {file.extension});
        auto node = located ? ReadDataFile(*located, error) : std::nullopt;
        if (!node) {
            // An unreadable file outside the scope is skipped silently, so that checking an
            // overlay does not report the rest of the pack.
            if (inScope) {
                Log::Error("{}", error);
            }
            return;
        }
        if (IsObject(*node)) {
            // Outside the scope nothing is loaded and the null pointer skips the entry; a template
            // without a root adds none either.
            if (auto loaded = inScope ? resources.Load<Template>(file.path) : nullptr; loaded && loaded->Root()) {
                pack.objects.push_back({file, false, {loaded->Root()}});
            }
            return;
        }
        // "Config/Sound" looks up "Sound". Without a slash, npos + 1 wraps to 0 and the whole path
        // is the name.
        auto type = app.Types().Find(file.path.substr(file.path.rfind('/') + 1));
        // A throwaway instance shows whether the type derives from Asset, which the static cast
        // below relies on.
        if (type && type->create && std::dynamic_pointer_cast<Asset>(type->create())) {
            if (auto asset = std::static_pointer_cast<Asset>(resources.Load(type->type, file.path))) {
                pack.settings.emplace_back(file, asset);
            }
        } else if (inScope) {
            Log::Error("neither one object nor a settings asset of a described kind");
        }
    }

    /// The logged line with the pack's folders left out of the file names it gives.
    std::string Readable(std::string line) const {
        for (const auto& folder : folders) {
            // The search resumes at the same place, because erasing moves the rest of the line
            // there. An empty folder would match forever; PackRun ends each one with a slash.
            for (size_t at = line.find(folder); at != std::string::npos; at = line.find(folder, at)) {
                line.erase(at, folder.size());
            }
        }
        return line;
    }

    Application& app;
    Resources& resources;
    LoadedPack& pack;
    std::vector<std::string> folders;
    const PackFile* current = nullptr;
    int listener = 0;
};

/// The pack files of a folder laid over the pack, named as the pack's index names them.
std::set<std::pair<std::string, std::string>> FilesOf(const std::filesystem::path& folder) {
    std::set<std::pair<std::string, std::string>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            const std::string name = entry.path().lexically_relative(folder).generic_string();
            const std::string fileName = entry.path().filename().string();
            // The first dot counts, not the last: "Level_1.scene.yaml" has the extension
            // ".scene.yaml". For "UI/MainView.yaml" the name is cut from 16 characters to 11,
            // "UI/MainView".
            const size_t dot = fileName.find('.');
            const std::string extension = dot == std::string::npos ? "" : fileName.substr(dot);
            files.emplace(name.substr(0, name.size() - extension.size()), extension);
        }
    }
    return files;
}

} // namespace

const ObjectFile* LoadedPack::Scene(std::string_view path) const {
    for (const auto& file : objects) {
        // Paths carry no extension, so a template may share a scene's path; the flag tells them
        // apart.
        if (file.scene && file.file.path == path) {
            return &file;
        }
    }
    return nullptr;
}

const OrlimGame::CSV* LoadedPack::Table(std::string_view path) const {
    for (const auto& [file, table] : tables) {
        if (file.path == path) {
            return table.get();
        }
    }
    return nullptr;
}

PackRun::PackRun(std::optional<std::filesystem::path> overlay, std::function<void(Application&)> extraTypes)
    : pack(std::make_unique<LoadedPack>()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "quarrow-packcheck-XXXXXX").string();
    // mkdtemp writes the unique name over the X's in place, so it needs a writable buffer.
    data = mkdtemp(pattern.data());
    Options options;
    options.dataDir = data;
    options.headless = true;
    if (overlay) {
        options.resources.push_back(*overlay);
    }
    run = std::make_unique<Run>(options);
    if (extraTypes) {
        run->SetExtraTypes(std::move(extraTypes));
    }
    failure = run->Open();
    // After a failed opening the pack stays empty and RunAll would have nothing to find, so
    // callers must look at failure first.
    if (!failure.empty()) {
        return;
    }
    std::vector<std::string> folders{std::filesystem::path(ShippedPack()).string() + "/"};
    if (overlay) {
        folders.push_back(overlay->string() + "/");
        pack->scope = FilesOf(*overlay);
    }
    // The compliance module lets the pack load its settings on its first use; the check reads them before that.
    OrlimGame::AntiAddiction::RegisterComplianceLoaders(run->App().Service<Engine::Resources>(), run->App().Types());
    // Errors become faults from here until the constructor returns and the loader removes its
    // listener; those logged later by the checks do not.
    Loader loader(run->App(), *pack, folders);
    for (const auto& [path, extension] : run->App().Service<Engine::Resources>().List()) {
        loader.Load({path, extension}, pack->InScope({path, extension}));
    }
}

PackRun::~PackRun() {
    // The pack's objects and assets came from the running application, so they are let go before
    // it closes.
    pack.reset();
    if (run) {
        run->Close();
    }
    run.reset();
    std::error_code ignored;
    // The folder goes last, once the run that uses it is gone. The error code keeps a failed
    // removal from throwing out of the destructor.
    std::filesystem::remove_all(data, ignored);
}

Breaches PackRun::RunAll() const {
    Breaches all;
    for (const auto& check : Checks()) {
        // Each check appends to the same list, so breaches come in the order of the checks.
        check.run(*pack, all);
    }
    return all;
}

} // namespace Quarrow::PackCheck
