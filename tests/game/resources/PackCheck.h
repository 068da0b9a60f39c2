#pragma once

#include "app/Run.h"
#include "engine/core/Node.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Engine {
class Application;
class Asset;
class BehaviourTreeAsset;
class Component;
class SceneObject;
class SkeletonData;
struct TypeInfo;
} // namespace Engine

namespace OrlimGame {
class CSV;
}

namespace Quarrow::PackCheck {

/// A file of the pack: its path without extension, as the game names it, and its extension.
struct PackFile {
    std::string path;
    std::string extension;
    std::string Name() const { return path + extension; }
};

/// The objects of one scene (its roots) or one template (its root).
struct ObjectFile {
    PackFile file;
    bool scene = false;
    std::vector<std::shared_ptr<Engine::SceneObject>> roots;
};

/// Everything of the pack the check loaded, each kind by its file. The tables and the settings are always loaded
/// whole; the object files, trees and skeletons are those of the scope the check was given.
struct LoadedPack {
    std::vector<ObjectFile> objects;
    std::vector<std::pair<PackFile, std::shared_ptr<Engine::BehaviourTreeAsset>>> trees;
    std::vector<std::pair<PackFile, std::shared_ptr<Engine::SkeletonData>>> skeletons;
    std::vector<std::pair<PackFile, std::shared_ptr<OrlimGame::CSV>>> tables;
    std::vector<std::pair<PackFile, std::shared_ptr<Engine::Asset>>> settings;
    /// The error lines logged while loading, each as "FILE: line".
    std::vector<std::string> faults;
    /// The files checked: those of a broken pack laid over the shipped one, or every file.
    std::optional<std::set<std::pair<std::string, std::string>>> scope;

    /// Whether the file is checked; the rows of tables outside the scope serve only for lookups.
    bool InScope(const PackFile& file) const { return !scope || scope->contains({file.path, file.extension}); }

    const ObjectFile* Scene(std::string_view path) const;
    const OrlimGame::CSV* Table(std::string_view path) const;
};

/// The text tables of the languages that Config/language lists, by pack path.
std::vector<std::string> TextTables(const LoadedPack& pack);

/// Breaches found by one check, each "FILE: what is wrong".
using Breaches = std::vector<std::string>;

/// One rule of the pack, as a small function over what was loaded.
struct Check {
    const char* name;
    std::function<void(const LoadedPack&, Breaches&)> run;
};

/// Every check, in the order they are reported.
const std::vector<Check>& Checks();
std::vector<Check> LoadChecks();
std::vector<Check> IdChecks();
std::vector<Check> TextChecks();
std::vector<Check> StartSceneChecks();
std::vector<Check> ScreenChecks();
std::vector<Check> SceneChecks();
std::vector<Check> BubbleChecks();

/// The game started headless as it starts for players, over the shipped pack with `overlay` laid over it, and the
/// pack loaded. With an overlay only its object files, trees and skeletons are loaded, so that a small broken pack
/// is checked alone on the shipped one.
class PackRun {
public:
    /// `extraTypes` describes types of a test's own after the game's.
    explicit PackRun(std::optional<std::filesystem::path> overlay = std::nullopt,
                     std::function<void(Engine::Application&)> extraTypes = {});
    ~PackRun();
    PackRun(const PackRun&) = delete;
    PackRun& operator=(const PackRun&) = delete;

    /// Why the game could not start; empty when it did.
    const std::string& Failure() const { return failure; }
    const LoadedPack& Pack() const { return *pack; }
    /// Runs every check; the breaches of all, in order.
    Breaches RunAll() const;

private:
    std::filesystem::path data;
    std::unique_ptr<Run> run;
    std::unique_ptr<LoadedPack> pack;
    std::string failure;
};

// Helpers shared by the checks.

/// Calls `visit` on every object of the trees, parents before children.
void ForEachObject(const std::vector<std::shared_ptr<Engine::SceneObject>>& roots,
                   const std::function<void(const Engine::SceneObject&)>& visit);
/// The object's first component whose described type is, or derives from, the named type; null when none is or
/// when the type is not registered.
Engine::Component* ComponentOf(const Engine::SceneObject& object, std::string_view typeName);
/// Whether the run registered a type of that name: rules on classes still to come are skipped until they exist.
bool HasType(std::string_view typeName);
/// The value of a described field of a component, as data; nothing when it has no such field.
std::optional<Engine::Node> FieldValue(const Engine::Component& component, std::string_view field);
/// The text of a described scalar field of a component, or nothing when it has no such field.
std::optional<std::string> FieldText(const Engine::Component& component, std::string_view field);
/// "FILE: object path: what", the form of every breach inside an object file.
std::string At(const ObjectFile& file, const Engine::SceneObject& object, const std::string& what);

} // namespace Quarrow::PackCheck
