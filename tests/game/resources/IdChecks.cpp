/*
 * Tests that names written in the pack as plain text lead to something that exists: flags, props,
 * scenes, texts, audio and pictures. Attributes on described fields choose the test, and Kinds
 * pairs each attribute with its rule. TestFields applies that list to live components and settings
 * assets, TestRecord to values held as nodes, such as tree tasks and records inside lists. Table
 * columns and audio clips are tested by TableIds and AudioClipsExist, which name their columns and
 * folders themselves. The rules use the current application's types and resources, so the run must
 * still be alive.
 */
#include "PackCheck.h"
#include "engine/behaviour/BehaviourTreeAsset.h"
#include "engine/core/Application.h"
#include "engine/core/Type.h"
#include "engine/core/TypeBuilder.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "framework/data/audio/AudioAttributes.h"
#include "framework/data/audio/AudioSystemSetting.h"
#include "framework/data/localization/LocalizeIdAttribute.h"
#include "framework/data/tables/CSV.h"
#include "game/core/progress/EMiniGame.h"
#include "game/core/progress/PropCfg.h"
#include "game/core/scene/props/PropUseArea.h"
#include "game/core/utility/GameAttributes.h"

namespace Quarrow::PackCheck {
namespace {

using namespace Engine;

// Flags, props and levels accept both spellings of "no id". Text and audio ids accept only the
// empty one, so "None" in such a field is looked up like any other id.
bool Nothing(const std::string& id) {
    return id.empty() || id == "None";
}

/// What a marked field may hold, by its mark: a test of one text and the name of what it must be.
struct IdKind {
    // This sees the field's description and not its value, so TestFields can dismiss a field
    // before writing its value out.
    std::function<bool(const FieldInfo&)> marks;
    std::function<bool(const LoadedPack&, const std::string&)> valid;
    const char* what;
};

bool IsTextId(const LoadedPack& pack, const std::string& id) {
    if (id.empty()) {
        return true;
    }
    const auto tables = TextTables(pack);
    // Without this test the loop below would pass every id when no language is listed.
    if (tables.empty()) {
        return false;
    }
    for (const auto& path : tables) {
        const auto* table = pack.Table(path);
        // A listed table that was not loaded fails the id as well. With two languages, an id found
        // in one table and missing from the other is invalid.
        if (!table || !table->GetLineText(id)) {
            return false;
        }
    }
    return true;
}

// The asset is recognised by its class and not by its file name; if there were several, the first
// in the list would be used.
std::shared_ptr<OrlimGame::AudioSystemSetting> AudioSettings(const LoadedPack& pack) {
    for (const auto& [file, asset] : pack.settings) {
        if (auto audio = std::dynamic_pointer_cast<OrlimGame::AudioSystemSetting>(asset)) {
            return audio;
        }
    }
    return nullptr;
}

bool IsAudioId(const LoadedPack& pack, const std::string& id) {
    if (id.empty()) {
        return true;
    }
    auto settings = AudioSettings(pack);
    // With no audio settings at all, every non-empty id is invalid.
    return settings && std::any_of(settings->audioParams.begin(), settings->audioParams.end(),
                                   [&id](const OrlimGame::AudioParam& row) { return row.audioId == id; });
}

template <typename A>
bool Marked(const FieldInfo& field) {
    return field.Attribute<A>() != nullptr;
}

// The list is built once and outlives a single run. That works because its entries hold no pack or
// application: the pack comes in as an argument, and the current application is asked for at each
// call.
const std::vector<IdKind>& Kinds() {
    static const std::vector<IdKind> kinds{
        {Marked<FlagIdAttribute>,
         [](const LoadedPack&, const std::string& id) { return Nothing(id) || IsMiniGameName(id); },
         "a flag (a member of EMiniGame, or \"None\")"},
        {Marked<PropIdAttribute>,
         [](const LoadedPack&, const std::string& id) { return Nothing(id) || PropCfg::Instance().HasData(id); },
         "a prop of Config/Prop"},
        {Marked<LevelNameAttribute>,
         [](const LoadedPack&, const std::string& id) {
             return Nothing(id) || SceneLoader::Exists(Application::Current()->Service<Resources>(), id);
         },
         "a scene of the pack"},
        {Marked<OrlimGame::LocalizeIdAttribute>, IsTextId, "a text id of every language table"},
        {Marked<OrlimGame::AudioIdAttribute>, IsAudioId, "an audio id of AudioSystemSetting"},
    };
    return kinds;
}

/// Each text of a marked value, a single one or a list.
void EachText(const Node& value, const std::function<void(const std::string&)>& visit) {
    // Lists inside lists are unfolded, so ["a", ["b"]] visits "a" and then "b". A map is neither
    // scalar nor list and is passed over.
    if (value.IsScalar()) {
        visit(value.Scalar());
    } else if (value.IsList()) {
        for (const auto& item : value.Items()) {
            EachText(item, visit);
        }
    }
}

/// Tests the marked fields of a record, or of a task, as its value was written: `name` says where it lies. A
/// text that names a tree's variable ("$name") is no id.
void TestRecord(const LoadedPack& pack, const TypeInfo& record, const Node& value, const std::string& name,
                const std::function<void(const std::string&)>& report) {
    // There is only a node here and no live object to give to ForEachField, so the chain of base
    // types is climbed by hand to reach inherited fields.
    for (const TypeInfo* type = &record; type; type = type->base.get()) {
        for (const auto& field : type->fields) {
            const Node* held = value.Find(field.name);
            // A field that the value does not name is not tested, so for a task only what its file
            // gives counts, not the defaults of its class.
            if (!held) {
                continue;
            }
            for (const auto& kind : Kinds()) {
                EachText(*held, [&](const std::string& id) {
                    // The exemption for "$" belongs to this path alone: in TestFields a text such
                    // as "$name" is tested as an id.
                    if (kind.marks(field) && !id.starts_with("$") && !kind.valid(pack, id)) {
                        report(name + "." + field.name + " \"" + id + "\" is not " + kind.what);
                    }
                });
            }
        }
    }
}

/// Fields that hold lists of records with marked fields of their own, which a field's description does not reach.
const TypeInfo* RecordsOf(const TypeInfo& type, const FieldInfo& field) {
    // Every match returns the one record description below, so a pair whose list holds another
    // record type would need a description of its own.
    static const std::pair<const char*, const char*> lists[] = {{"Quarrow.MultiplePropUseArea", "propInfos"}};
    for (const auto& [owner, name] : lists) {
        auto described = Application::Current()->Types().Find(owner);
        // IsA lets classes derived from the owner match too, and an owner that is not registered
        // is passed over.
        if (described && type.IsA(*described) && field.name == name) {
            return &RecordDescription<MultiplePropUseArea::PropUseInfo>();
        }
    }
    return nullptr;
}

void TestFields(const LoadedPack& pack, const TypeInfo& type, void* owner,
                const std::function<void(const std::string&)>& report) {
    type.ForEachField(owner, [&](const FieldInfo& field, void* fieldOwner) {
        if (const TypeInfo* record = RecordsOf(type, field)) {
            // The list is written out as a node so that its records can go through TestRecord. The
            // name passed along gives reports such as
            // "Quarrow.MultiplePropUseArea.propInfos.requirePropID".
            const Node list = field.write(fieldOwner);
            for (const auto& item : list.Items()) {
                TestRecord(pack, *record, item, type.name + "." + field.name, report);
            }
        }
        for (const auto& kind : Kinds()) {
            if (!kind.marks(field)) {
                continue;
            }
            // The value is read through fieldOwner, the pointer handed over with this field, and
            // not through the outer owner. The report uses the name of the type being tested, so
            // an inherited field appears under the concrete class.
            EachText(field.write(fieldOwner), [&](const std::string& id) {
                if (!kind.valid(pack, id)) {
                    report(type.name + "." + field.name + " \"" + id + "\" is not " + kind.what);
                }
            });
        }
    });
}

/// Every marked field of every component of the scenes and templates.
void ObjectIds(const LoadedPack& pack, Breaches& breaches) {
    for (const auto& file : pack.objects) {
        ForEachObject(file.roots, [&](const SceneObject& object) {
            for (const auto& component : object.Components()) {
                // A component without a described type has no field list to walk, so it is
                // skipped.
                if (component->Type()) {
                    TestFields(pack, *component->Type(), component->Type()->Adjust(*component),
                               [&](const std::string& what) { breaches.push_back(At(file, object, what)); });
                }
            }
        });
    }
}

/// Every marked field that a task of a tree gives in its file.
void TreeIds(const LoadedPack& pack, Breaches& breaches) {
    for (const auto& [file, tree] : pack.trees) {
        if (!tree) {
            continue;
        }
        for (const auto& task : tree->Tasks()) {
            if (task.type && task.fields.IsMap()) {
                // The task's place is "file:line"; its line is enough beside the pack's name of the file.
                const std::string line = task.where.substr(task.where.rfind(':') + 1);
                // For a place ending in ":8" the line is "8". A place without a colon is kept
                // whole, because npos plus one wraps round to 0.
                TestRecord(pack, *task.type, task.fields, task.type->name, [&](const std::string& what) {
                    breaches.push_back(file.Name() + ":" + line + ": " + what);
                });
            }
        }
    }
}

/// The ids that the settings assets give (rich tags naming texts, and the like).
void SettingsIds(const LoadedPack& pack, Breaches& breaches) {
    for (const auto& [file, asset] : pack.settings) {
        // Applying typeid to the dereferenced asset gives its derived class, which selects the
        // right description. The pointer must not be null here, and an asset whose class is not
        // registered is skipped.
        const Asset& held = *asset;
        if (auto type = Application::Current()->Types().Find(typeid(held))) {
            TestFields(pack, *type, type->Adjust(*asset),
                       [&](const std::string& what) { breaches.push_back(file.Name() + ": " + what); });
        }
    }
}

/// The columns of the game's tables that name texts or pictures: a missing one shows blank.
void TableIds(const LoadedPack& pack, Breaches& breaches) {
    struct Column {
        const char* table;
        const char* column;
        /// The folder of the pictures it names; null for a text id.
        const char* pictures;
    };
    static const Column columns[] = {
        {"Config/Prop", "NameKey", nullptr},           {"Config/Prop", "DescKey", nullptr},
        {"Config/Prop", "UIIcon", "Icon/PropIcon/"},   {"Config/Note", "TitleKey", nullptr},
        {"Config/Note", "ContentKey", nullptr},        {"Config/LevelTitleManager", "TitleID", nullptr},
        {"Config/achievement", "title", nullptr},      {"Config/achievement", "lockDesc", nullptr},
        {"Config/achievement", "unlockDesc", nullptr}, {"Config/Dialogue", "localizationKey", nullptr},
    };
    const auto& resources = Application::Current()->Service<Resources>();
    for (const auto& column : columns) {
        const OrlimGame::CSV* table = pack.Table(column.table);
        // The table is found even when an overlay does not contain it, because lookups need it;
        // InScope then keeps rows that are not being checked out of the report.
        if (!table || !pack.InScope({column.table, ".csv"})) {
            continue;
        }
        for (const auto& [id, row] : table->Datas()) {
            auto cell = row->find(column.column);
            // A row without the column is treated like an empty cell, and both pass.
            const std::string value = cell == row->end() ? "" : cell->second;
            if (value.empty()) {
                continue;
            }
            if (!column.pictures && !IsTextId(pack, value)) {
                breaches.push_back(std::string(column.table) + ".csv: " + id + ": " + column.column + " \"" + value +
                                   "\" is not a text id of every language table");
            } else if (column.pictures && !resources.Locate(column.pictures + value, {".png", ".jpg", ".jpeg"})) {
                breaches.push_back(std::string(column.table) + ".csv: " + id + ": " + column.column +
                                   " names no picture \"" + column.pictures + value + "\"");
            }
        }
    }
}

/// Every clip an audio id names lies under "Audios/".
void AudioClipsExist(const LoadedPack& pack, Breaches& breaches) {
    auto settings = AudioSettings(pack);
    // Absent settings are no breach of this rule; SettingsExist in Checks.cpp reports the missing
    // file.
    if (!settings) {
        return;
    }
    const auto& resources = Application::Current()->Service<Resources>();
    for (const auto& row : settings->audioParams) {
        // The main clip and the random ones are tested one by one, so a single row can give
        // several breaches.
        std::vector<std::string> clips{row.audioPath};
        clips.insert(clips.end(), row.randomAudios.begin(), row.randomAudios.end());
        for (const auto& clip : clips) {
            if (!resources.Locate("Audios/" + clip, {".wav", ".ogg", ".flac"})) {
                breaches.push_back("AudioSystemSetting.yaml: " + row.audioId + ": no clip \"Audios/" + clip + "\"");
            }
        }
    }
}

} // namespace

// The broken-pack tests find a check by these exact names, so a changed name must be changed there
// too.
std::vector<Check> IdChecks() {
    return {{"ids of objects", ObjectIds},
            {"ids of trees", TreeIds},
            {"ids of settings", SettingsIds},
            {"ids of tables", TableIds},
            {"audio clips exist", AudioClipsExist}};
}

} // namespace Quarrow::PackCheck
