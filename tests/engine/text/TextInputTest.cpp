/*
 * Feeds a TextInput hand-made platform events and checks what reaches the field that has input.
 * The fixture plays the platform: a start records its area, a stop is counted, and the clipboard
 * is a string the tests set. Fields record their commits and composition changes through
 * callbacks, and input passes from one field to another through Start.
 */
#include "engine/text/TextInput.h"

#include "engine/core/Application.h"
#include "engine/render/PlatformEvent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {

struct Field : Object {
    std::vector<std::string> commits;
    int compositions = 0;
};

PlatformEvent Composing(std::string text, int cursor, int selection = 0) {
    PlatformEvent event;
    event.kind = PlatformEvent::Kind::Composition;
    event.text = std::move(text);
    event.cursor = cursor;
    event.selection = selection;
    return event;
}

PlatformEvent Committing(std::string text) {
    PlatformEvent event;
    event.kind = PlatformEvent::Kind::Text;
    event.text = std::move(text);
    return event;
}

class TextInputTest : public ::testing::Test {
protected:
    TextInputTest() {
        // Only errors are kept, so a test can check their exact number whatever else is logged.
        app.GetLogger().AddListener([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) {
                errors.emplace_back(text);
            }
        });
    }

    TextInput::Platform Fake() {
        return {[this](glm::vec4 area) { starts.push_back(area); }, [this] { ++stops; }, [this] { return clipboard; }};
    }

    void Give(TextInput& input, const std::shared_ptr<Field>& field) {
        // The callbacks hold the field weakly. A shared pointer captured here would keep the field
        // alive, and resetting the test's own pointer would no longer destroy it.
        std::weak_ptr<Field> weak = field;
        input.Start(
            *field, {10, 20, 300, 40},
            [weak](std::string_view text) {
                if (auto owner = weak.lock()) {
                    owner->commits.emplace_back(text);
                }
            },
            [weak] {
                if (auto owner = weak.lock()) {
                    ++owner->compositions;
                }
            });
    }

    Application app;
    std::vector<std::string> errors;
    std::vector<glm::vec4> starts;
    int stops = 0;
    std::string clipboard;
};

TEST_F(TextInputTest, AFieldWithInputSeesCompositionThenCommittedText) {
    TextInput input(Fake());
    auto field = std::make_shared<Field>();
    input.Handle(Committing("lost")); // nobody has input
    Give(input, field);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0], glm::vec4(10, 20, 300, 40));
    EXPECT_TRUE(input.HasInput(*field));

    // The text has five characters, so from cursor 2 at most 3 can be selected and the 9 is cut to
    // 3. Counted in bytes the numbers would differ, as 拼音 alone takes six.
    input.Handle(Composing("拼音pin", 2, 9));
    EXPECT_EQ(input.Composition(), "拼音pin");
    EXPECT_EQ(input.CompositionCursor(), 2); // in characters
    EXPECT_EQ(input.CompositionSelection(), 3);
    EXPECT_EQ(field->compositions, 1);

    input.Handle(Committing("拼音"));
    // The exact list also shows that "lost", sent before the field had input, was not kept for it.
    EXPECT_THAT(field->commits, testing::ElementsAre("拼音"));
    EXPECT_EQ(input.Composition(), "");
    // The commit emptied the composition, which the field hears of as one more composition change.
    EXPECT_EQ(field->compositions, 2);

    // The two-character line end becomes one line feed, and 0xff, which cannot occur in UTF-8,
    // becomes a replacement character.
    input.Handle(Committing("a\r\nb\xff"));
    EXPECT_EQ(field->commits.back(), "a\nb\uFFFD");
    input.Stop(*field);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(input.Active());
    input.Handle(Committing("after"));
    EXPECT_EQ(field->commits.size(), 2u);
}

TEST_F(TextInputTest, OneFieldHasInputAtATime) {
    TextInput input(Fake());
    auto first = std::make_shared<Field>();
    auto second = std::make_shared<Field>();
    Give(input, first);
    input.Stop(*second); // not its input to stop
    EXPECT_EQ(stops, 0);
    // Starting for another field takes input over, with no Stop for the first one needed.
    Give(input, second);
    input.Handle(Committing("x"));
    EXPECT_TRUE(first->commits.empty());
    EXPECT_THAT(second->commits, testing::ElementsAre("x"));
    input.Stop(*first);
    EXPECT_TRUE(input.HasInput(*second));

    // A field destroyed with input leaves no composition behind, at once and not at the next event; invalid
    // UTF-8 composed shows as replacement characters.
    input.Handle(Composing("pi\xffn", 4, 1));
    EXPECT_EQ(input.Composition(), "pi\uFFFDn");
    // This is the last strong reference, so the field dies on this line and the checks run with no
    // event in between.
    second.reset();
    EXPECT_FALSE(input.Active());
    EXPECT_EQ(input.Composition(), "");
    EXPECT_EQ(input.CompositionCursor(), 0);
    EXPECT_EQ(input.CompositionSelection(), 0);
    input.Handle(Composing("a", 1));
    EXPECT_EQ(input.Composition(), "");
    // The count covers the whole test: the takeover, the stops by fields without input and the
    // destruction add up to one platform stop.
    EXPECT_EQ(stops, 1);
}

TEST_F(TextInputTest, PastesCleanTextAndSurvivesAFailingField) {
    TextInput input(Fake());
    // Both kinds of line end become a line feed. The last byte opens a two-byte sequence that is
    // cut short, which gives one replacement character.
    clipboard = "one\r\ntwo\rthree\xc3";
    EXPECT_EQ(input.Paste(), "one\ntwo\nthree\uFFFD");
    clipboard.clear();
    EXPECT_EQ(input.Paste(), "");

    auto field = std::make_shared<Field>();
    // No composition callback is given, so the composing below has to work without one.
    input.Start(*field, {}, [](std::string_view) { throw std::runtime_error("full"); });
    input.Handle(Composing("ab", 7, 4)); // a cursor past the end stays at it
    EXPECT_EQ(input.CompositionCursor(), 2);
    // The cursor stands at the end of the two characters, so nothing is left to select and the 4
    // is cut to 0.
    EXPECT_EQ(input.CompositionSelection(), 0);
    // The field's exception must not leave Handle. It ends as one logged error that carries its
    // message, and the field keeps its input.
    input.Handle(Committing("ab"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("full"));
    EXPECT_TRUE(input.HasInput(*field));
}

} // namespace
} // namespace Engine
