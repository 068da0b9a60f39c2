/*
 * Tests the puzzle after every drag or tap of a block, and saves and restores where the blocks
 * stand. It is solved when no block overlaps another and each shows its own colour. The save is a
 * JSON list with the colour number and local position of each block, in the order of items. As
 * nothing in it names a single block, loading pairs entries and blocks by colour and by their
 * order within that colour.
 */
#include "game/content/minigames/drag/D4_puzzleGame.h"

#include "engine/core/Codec.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/tools/JsonUtil.h"

#include <algorithm>
#include <map>
#include <optional>

namespace Quarrow {
namespace {

// Gives nothing for a coordinate that is missing, not a scalar, a boolean or not a number, so the
// caller can tell that from a real 0.
std::optional<float> Coordinate(const Engine::Node& position, const char* name) {
    const Engine::Node* value = position.Find(name);
    double number = 0;
    if (!value || !value->IsScalar() || value->GetHint() == Engine::Node::Hint::Bool ||
        !Engine::Detail::ParseDouble(value->Scalar(), number)) {
        return std::nullopt;
    }
    return static_cast<float>(number);
}

/// A saved entry's colour and place; none for an entry that is not one.
std::optional<std::pair<int, glm::vec3>> ReadEntry(const Engine::Node& entry) {
    if (!entry.IsMap()) {
        return std::nullopt;
    }
    const Engine::Node* id = entry.Find("itemPropID");
    const Engine::Node* position = entry.Find("localPos");
    long long colour = 0;
    if (!id || !id->IsScalar() || !Engine::Detail::ParseInteger(id->Scalar(), colour) || !position ||
        !position->IsMap()) {
        return std::nullopt;
    }
    auto x = Coordinate(*position, "x");
    auto y = Coordinate(*position, "y");
    auto z = Coordinate(*position, "z");
    // One bad coordinate drops the whole entry, and later entries of that colour then each move up
    // one place in the pairing.
    if (!x || !y || !z) {
        return std::nullopt;
    }
    return std::pair{static_cast<int>(colour), glm::vec3(*x, *y, *z)};
}

} // namespace

void D4_puzzleGame::OnInit() {
    SavableMiniGame::OnInit();
    for (auto& item : items) {
        if (item) {
            // The block fires this event after taps as well as drags, so a change of colour alone
            // can solve the puzzle.
            item->OnDragEndEvent.AddListener(Engine::Bind(this, &D4_puzzleGame::OnDragEnd));
        }
    }
}

void D4_puzzleGame::OnDestroy() {
    SavableMiniGame::OnDestroy();
    for (auto& item : items) {
        if (item) {
            // Takes back what OnInit added; otherwise a block that outlives the game would still
            // hold a call to it.
            item->OnDragEndEvent.RemoveListener(Engine::Bind(this, &D4_puzzleGame::OnDragEnd));
        }
    }
}

void D4_puzzleGame::OnDragEnd() {
    if (CanUnlock()) {
        Unlock();
    }
}

// Empty slots are skipped, so a list without any block counts as solved.
bool D4_puzzleGame::CanUnlock() {
    // Every block is asked, so that each one's overlap list is current.
    bool clear = true;
    for (auto& item : items) {
        if (item && item->IsOverlapItems()) {
            clear = false;
        }
    }
    return clear;
}

void D4_puzzleGame::OnUnlock() {
    SavableMiniGame::OnUnlock();
    Engine::Log::Info("unlocked ");
}

void D4_puzzleGame::OnLoadSaveData(const std::string& text) {
    // An empty text means there is nothing to restore, so it passes without the warning below.
    if (text.empty()) {
        return;
    }
    std::string fault;
    auto tree = OrlimGame::JsonUtil::TryFromJson(text, fault);
    if (!tree || !tree->IsList()) {
        Engine::Log::Warning("the saved blocks under {} are no list, so every block starts where it stands", SaveKey());
        return;
    }
    // The k-th block of a colour takes the k-th saved entry of that colour; a block without one stays put.
    std::map<int, std::vector<glm::vec3>> saved;
    for (const auto& entry : tree->Items()) {
        if (auto read = ReadEntry(entry)) {
            // Entries keep their saved order within each colour, which the pairing below depends
            // on.
            saved[read->first].push_back(read->second);
        }
    }
    std::map<int, size_t> taken;
    for (auto& item : items) {
        if (!item) {
            continue;
        }
        const int colour = static_cast<int>(item->blockID);
        // Counts the blocks of this colour met so far, starting at 0. With saved colours 0, 2, 0
        // and blocks 0, 0, 2, the blocks take the first, third and second entry.
        const size_t k = taken[colour]++;
        const auto found = saved.find(colour);
        // Fewer entries than blocks is allowed: the blocks left over keep the place the scene gave
        // them.
        if (found != saved.end() && k < found->second.size()) {
            item->Owner().SetLocalPosition(found->second[k]);
        }
    }
}

// Writes the blocks in items order, skipping empty slots. Reordering blocks of one colour in items
// therefore changes which saved place each of them takes on loading.
std::string D4_puzzleGame::GetSaveContent() {
    auto list = Engine::Node::List();
    for (const auto& item : items) {
        if (!item) {
            continue;
        }
        const glm::vec3 local = item->Owner().LocalPosition();
        auto position = Engine::Node::Map();
        position.Set("x", Engine::Codec<float>::Write(local.x));
        position.Set("y", Engine::Codec<float>::Write(local.y));
        position.Set("z", Engine::Codec<float>::Write(local.z));
        auto entry = Engine::Node::Map();
        // This is blockID, the colour the block has to show, and not clickInt, the one it shows
        // now; loading matches on the same value.
        entry.Set("itemPropID",
                  Engine::Node::Text(std::to_string(static_cast<int>(item->blockID)), Engine::Node::Hint::Number));
        entry.Set("localPos", std::move(position));
        list.Add(std::move(entry));
    }
    return OrlimGame::JsonUtil::ToJson(list);
}

void D4_puzzleGame::Describe(Engine::TypeBuilder<D4_puzzleGame>& type) {
    type.Base<SavableMiniGame>().Field("items", &D4_puzzleGame::items).Method("OnDragEnd", &D4_puzzleGame::OnDragEnd);
}

} // namespace Quarrow
