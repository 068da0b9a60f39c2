/*
 * Checks that field attributes keep working once they are stored in a type description. A
 * drop-down offers its choices through a callback, which may come from an override, from the
 * caller or not exist at all, and each source is tried, also after copying. An id field without a
 * table falls back to the single entry "None".
 */
#include "engine/core/TypeBuilder.h"
#include "framework/interaction/attributes/InteractionAttributes.h"
#include "framework/interaction/attributes/OrlimValueDropdownAttribute.h"

#include <gmock/gmock.h>

namespace OrlimGame {
namespace {

using testing::ElementsAre;

/// A drop-down with items of its own.
struct CountingDropdown : OrlimValueDropdownAttribute {
    Items OverrideSetValueDropdown() const override { return {{"Lamp", "P1"}}; }
};

/// An id field of no table.
struct NoTableId : OrlimConfigIdAttribute {
    std::shared_ptr<IConfig> CsvConfig() const override { return nullptr; }
};

struct Marked {
    std::string prop;
    std::string clip;

    // An attribute belongs to the field named just before it, so the order of this chain matters.
    static void Describe(Engine::TypeBuilder<Marked>& type) {
        type.Field("prop", &Marked::prop)
            .Attribute(CountingDropdown())
            .Field("clip", &Marked::clip)
            .Attribute(SkeletonNameAttribute("skAnim", "", true, false));
    }
};

TEST(InteractionAttributes, ADropdownAsksItsOwnOverrideEvenAfterItIsCopiedIntoADescription) {
    Engine::TypeRegistry types;
    const auto& info = types.Register<Marked>("Test.Marked");
    const auto* dropdown = info.fields[0].Attribute<OrlimValueDropdownAttribute>();
    ASSERT_TRUE(dropdown);
    // The attribute in Describe was a temporary and is long gone. The callback must therefore work
    // from the stored copy and not from the object it was first made for.
    ASSERT_TRUE(dropdown->SetValueDropdown);
    EXPECT_EQ(dropdown->memberName, "");
    EXPECT_THAT(dropdown->SetValueDropdown(), ElementsAre(DropdownItem{"Lamp", "P1"}));
    const auto* clip = info.fields[1].Attribute<SkeletonNameAttribute>();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->dataField, "skAnim");
    EXPECT_TRUE(clip->includeNone);

    CountingDropdown assigned;
    // Emptied first, so that the call below can only succeed if the assignment itself sets up the
    // callback.
    assigned.SetValueDropdown = nullptr;
    // The cast is valid because the description stores the attribute with its full type, not just
    // its base part.
    assigned = *static_cast<const CountingDropdown*>(dropdown);
    EXPECT_THAT(assigned.SetValueDropdown(), ElementsAre(DropdownItem{"Lamp", "P1"}));
}

TEST(InteractionAttributes, AMemberNameGivesNoCallbackAndACallbackIsKept) {
    OrlimValueDropdownAttribute named("Choices");
    EXPECT_EQ(named.memberName, "Choices");
    // A name only says where the choices are to be found, so there is nothing to call yet.
    EXPECT_FALSE(named.SetValueDropdown);

    OrlimValueDropdownAttribute given([] { return OrlimValueDropdownAttribute::Items{{"A", "a"}}; });
    EXPECT_EQ(given.memberName, "");
    EXPECT_THAT(OrlimValueDropdownAttribute(given).SetValueDropdown(), ElementsAre(DropdownItem{"A", "a"}));
    // Without a name or a callback there is still a callable function, which offers no choices.
    EXPECT_TRUE(OrlimValueDropdownAttribute().SetValueDropdown().empty());
}

TEST(InteractionAttributes, AnIdFieldWithoutATableOffersOnlyNone) {
    EXPECT_THAT(OrlimConfigIdAttribute::GetConfigDropdownItems(nullptr), ElementsAre(DropdownItem{"None", ""}));
    EXPECT_THAT(NoTableId().SetValueDropdown(), ElementsAre(DropdownItem{"None", ""}));
}

} // namespace
} // namespace OrlimGame
