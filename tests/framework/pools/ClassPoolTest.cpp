/*
 * Pins down how a pool of plain objects reuses, keys and destroys what it hands out. A small pool
 * subclass numbers the objects it makes and journals its hooks, so a test can tell from the ids
 * which object came back and from the journal what happened to it and in what order. Despawned
 * objects wait in a queue and the oldest is spawned first; that order underlies the expected ids
 * in nearly every test. Tests clear the journal after their preparation, so that what they compare
 * comes from the step under test.
 */
#include "framework/core/pools/ClassPool.h"

#include <gmock/gmock.h>

using namespace OrlimGame;
using testing::ElementsAre;

namespace {

struct Hint {
    int id = 0;
};

/// Records its hooks, and numbers the objects it makes.
class HintPool : public ClassPool<Hint> {
public:
    std::vector<std::string> journal;
    int made = 0;

protected:
    // The number is given after the base has made the object. A spawn served from the queue does
    // not come through here, so `made` counts real creations and a reused object keeps its id.
    std::shared_ptr<Hint> CreateInstance() override {
        auto hint = ClassPool::CreateInstance();
        hint->id = ++made;
        return hint;
    }
    void OnObjectSpawned(std::shared_ptr<Hint> obj) override { journal.push_back("spawned " + Name(obj)); }
    void OnObjectDeSpawned(std::shared_ptr<Hint> obj) override { journal.push_back("despawned " + Name(obj)); }
    // Takes the place of the base's hook and does not call it. The tests still hold shared
    // pointers, so an object can be named and compared after its destruction has been noted.
    void DestroyInstance(std::shared_ptr<Hint> obj) override { journal.push_back("destroyed " + Name(obj)); }

private:
    static std::string Name(const std::shared_ptr<Hint>& obj) { return std::to_string(obj->id); }
};

struct ClassPools : testing::Test {
    std::shared_ptr<HintPool> pool = Engine::Make<HintPool>();

    /// Spawns `count` objects and despawns them in spawn order.
    std::vector<std::shared_ptr<Hint>> Despawned(int count) {
        // With a fresh pool the ids are 1 to `count`, and despawning in the same order puts id 1
        // at the head of the queue.
        std::vector<std::shared_ptr<Hint>> hints;
        for (int i = 0; i < count; ++i) {
            hints.push_back(pool->Spawn());
        }
        for (const auto& hint : hints) {
            pool->Despawn(hint);
        }
        // Drops the spawn and despawn lines, so the caller's journal starts with its own steps.
        // Listeners on the pool's events have still been called for them.
        pool->journal.clear();
        return hints;
    }
};

TEST_F(ClassPools, ADespawnedObjectComesBackFirstInFirstOut) {
    auto first = pool->Spawn();
    EXPECT_TRUE(pool->Despawn(first));
    EXPECT_FALSE(pool->Despawn(first)) << "no longer active";
    EXPECT_EQ(pool->Spawn(), first);
    EXPECT_EQ(pool->TotalCount(), 1);

    auto second = pool->Spawn();
    // The second is despawned before the first, so the queue order differs from the order of
    // creation. A pool that reused the latest or the lowest id would fail here.
    pool->Despawn(second);
    pool->Despawn(first);
    EXPECT_EQ(pool->Spawn(), second);
    EXPECT_EQ(pool->Spawn(), first);
    EXPECT_THAT(pool->ActiveObjects(), ElementsAre(second, first));
    EXPECT_EQ(pool->made, 2);
}

TEST_F(ClassPools, AKeyGivesTheSameObjectUntilItIsDespawned) {
    int spawnEvents = 0;
    std::vector<bool> keyDuringDespawn;
    pool->OnObjectSpawn.Add([&](std::shared_ptr<Hint>, TemplatePool<std::shared_ptr<Hint>>&) { ++spawnEvents; });
    // The spawn listener is already attached and counts these two spawns. The despawn listener is
    // added afterwards, so it records just the later despawn by key.
    auto queued = Despawned(2)[0];
    pool->OnObjectDeSpawn.Add([&](std::shared_ptr<Hint>, TemplatePool<std::shared_ptr<Hint>>& from) {
        keyDuringDespawn.push_back(from.ContainsKey("tip"));
    });
    auto tip = pool->Spawn("tip");
    // A repeated key returns the object without a new spawn: no event is raised and the journal
    // still holds one line.
    EXPECT_EQ(pool->Spawn("tip"), tip);
    EXPECT_EQ(spawnEvents, 3) << "two unkeyed spawns and the first keyed one";
    EXPECT_THAT(pool->journal, ElementsAre("spawned 1"));
    EXPECT_EQ(tip, queued) << "the oldest despawned object";

    EXPECT_TRUE(pool->Despawn("tip"));
    EXPECT_THAT(keyDuringDespawn, ElementsAre(true)) << "the event runs before the keys are dropped";
    EXPECT_FALSE(pool->ContainsKey("tip"));
    EXPECT_FALSE(pool->Despawn("tip"));
    // After the helper the queue is 1, 2. The key took 1, and its despawn put it behind 2, so the
    // queue is 2, 1 and the next spawn gives 2.
    EXPECT_EQ(pool->Spawn("tip")->id, 2) << "the next object in the queue";

    auto kept = pool->Spawn("kept");
    pool->Spawn("alias");
    // Drops the key and nothing else; the object stays active and can still be despawned by
    // reference.
    pool->CleanKeyObject("kept");
    EXPECT_TRUE(pool->ContainsActive(kept));
    EXPECT_FALSE(pool->ContainsKey("kept"));
}

TEST_F(ClassPools, DespawningWithDestroyLeavesTheQueueAlone) {
    auto hint = pool->Spawn("k");
    EXPECT_TRUE(pool->Despawn(hint, true));
    // Destroying replaces the despawn hook: no "despawned 1" stands between the two lines.
    EXPECT_THAT(pool->journal, ElementsAre("spawned 1", "destroyed 1"));
    EXPECT_EQ(pool->DeactiveCount(), 0);
    EXPECT_FALSE(pool->Contains(hint));
    EXPECT_FALSE(pool->ContainsKey("k"));
}

TEST_F(ClassPools, ReleasingDestroysTheOldestDespawnedObjects) {
    struct Case {
        int despawned, limit;
        bool released;
        int left;
    };
    // Releasing starts when more objects wait than the limit: 5 over 2 destroys three and returns
    // true, while 2 over 2 is left alone. Limits of 0 and -1 release nothing, so 0 does not mean
    // "empty the queue"; Release does that.
    for (const Case& c : {Case{5, 2, true, 2}, Case{2, 2, false, 2}, Case{1, 2, false, 1}, Case{5, 0, false, 5},
                          Case{5, -1, false, 5}}) {
        // A new pool for each case, so that no waiting objects carry over. The journal checked
        // after the loop is therefore that of the last case.
        pool = Engine::Make<HintPool>();
        Despawned(c.despawned);
        EXPECT_EQ(pool->ReleaseWithLimitCount(c.limit), c.released) << c.despawned << " over " << c.limit;
        EXPECT_EQ(pool->DeactiveCount(), c.left) << c.despawned << " over " << c.limit;
    }
    EXPECT_THAT(pool->journal, ElementsAre()) << "nothing destroyed for a limit of -1";

    pool = Engine::Make<HintPool>();
    Despawned(5);
    pool->ReleaseWithLimitCount(2);
    EXPECT_THAT(pool->journal, ElementsAre("destroyed 1", "destroyed 2", "destroyed 3"));
    pool->journal.clear();
    pool->Release();
    EXPECT_THAT(pool->journal, ElementsAre("destroyed 4", "destroyed 5"));
    EXPECT_EQ(pool->TotalCount(), 0);
}

TEST_F(ClassPools, DespawningAllGoesInSpawnOrder) {
    EXPECT_TRUE(pool->DespawnAllActiveObjects()) << "an empty pool";
    pool->Spawn();
    pool->Spawn();
    pool->journal.clear();
    EXPECT_TRUE(pool->DespawnAllActiveObjects());
    EXPECT_THAT(pool->journal, ElementsAre("despawned 1", "despawned 2"));
    EXPECT_TRUE(pool->DespawnAllActiveObjects(true));
    // No object was active, so the destroying variant had nothing to do. It does not reach the two
    // that wait in the queue.
    EXPECT_EQ(pool->DeactiveCount(), 2);
    // Takes object 1 from the queue, so 1 is the one destroyed while 2 goes on waiting.
    pool->Spawn();
    pool->journal.clear();
    EXPECT_TRUE(pool->DespawnAllActiveObjects(true));
    EXPECT_THAT(pool->journal, ElementsAre("destroyed 1"));
}

} // namespace
