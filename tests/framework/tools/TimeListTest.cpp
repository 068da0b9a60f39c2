/*
 * Covers time stamps, splitting seconds into clock parts, text clean-up and helpers for paging and
 * random choice. Time stamps are checked against a clock fixed through the application, so two
 * readings can be compared exactly. The list helpers answer bad indices and empty lists with a
 * default value or an empty list. Random draws repeat when given a seed, and the unseeded ones are
 * made while an application is alive.
 */
#include "engine/core/Application.h"
#include "framework/core/tools/ListTools.h"
#include "framework/core/tools/TextTools.h"
#include "framework/core/tools/TimeTools.h"

#include <gmock/gmock.h>

#include <numeric>

using namespace OrlimGame;
using namespace OrlimGame::OrlimTool;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

TEST(TimeTest, StampsCountLocalClockValues) {
    using namespace std::chrono;
    EXPECT_EQ(GetTimeStamp(LocalDateTime(local_days(year(1970) / 1 / 2))), 86400);
    // There are 11017 days from 1970 to this date: 11017 * 86400 + 43200 = 951912000, and the
    // milliseconds remain as a fraction.
    EXPECT_EQ(GetTimeStamp(LocalDateTime(local_days(year(2000) / 3 / 1) + hours(12) + milliseconds(500))), 951912000.5);

    Engine::Application app;
    auto fixed = sys_days(year(2024) / 5 / 6) + hours(7);
    app.GetTime().SetLocalClock([fixed] { return system_clock::time_point(fixed); });
    std::time_t seconds = system_clock::to_time_t(system_clock::time_point(fixed));
    std::tm calendar{};
    localtime_r(&seconds, &calendar);
    // The stamp counts what a local clock shows, so it is off from Unix time by the zone's offset.
    // Taking the offset from the system lets the test hold in any time zone.
    EXPECT_EQ(GetTimeStamp(), static_cast<double>(seconds + calendar.tm_gmtoff));
    TimeTool::BeginCountTime();
    EXPECT_EQ(TimeTool::TimeStamp(), GetTimeStamp());
}

TEST(TimeTest, SecondsSplitIntoHoursAndMinutes) {
    struct Case {
        float seconds;
        bool ceiling;
        int hours, minutes;
    };
    // Rounding up works on whole minutes and carries over: 3599 seconds become 60 minutes, so 1
    // hour and 0 minutes. Negative time counts as zero.
    for (const Case& c : {Case{90, false, 0, 1}, Case{90, true, 0, 2}, Case{3599, true, 1, 0}, Case{-5, true, 0, 0},
                          Case{7260, false, 2, 1}}) {
        // Starting from -1, a value no case expects, shows that both outputs are written even when
        // the result is 0.
        int h = -1, m = -1;
        SecondsToTime(c.seconds, c.ceiling, h, m);
        EXPECT_EQ(std::pair(h, m), std::pair(c.hours, c.minutes)) << c.seconds << (c.ceiling ? " up" : "");
    }
    int h = -1, m = -1;
    float s = -1;
    SecondsToTime(3661, h, m, s);
    EXPECT_EQ(std::tuple(h, m, s), std::tuple(1, 1, 1.0f));
    SecondsToTime(-20, h, m, s);
    EXPECT_EQ(std::tuple(h, m, s), std::tuple(0, 0, 0.0f));
}

TEST(TextTest, FillsZerosAndStripsTagsAroundSingleRuns) {
    EXPECT_EQ(FillZero(7, 3), "007");
    // The length is a minimum, and longer numbers are not cut.
    EXPECT_EQ(FillZero(1234, 2), "1234");
    EXPECT_EQ(RemoveRichTags("<color=#FF0000>红</color>色"), "红色");
    EXPECT_EQ(RemoveRichTags("<b>one</b> and <b>two words</b>"), "one and two words")
        << "the same tag text went with the first pair";
    // A pair is recognised only around text without a space. The second pair in the line above
    // went because its tags read the same as those of the first.
    EXPECT_EQ(RemoveRichTags("<i>two words</i>"), "<i>two words</i>");
    EXPECT_EQ(RemoveRichTags("<size=40><b>x</b></size>"), "x");
    EXPECT_EQ(RemoveRichTags("no tags"), "no tags");
}

TEST(ListTest, Pages) {
    std::vector<int> ten(10);
    std::iota(ten.begin(), ten.end(), 0);
    // Ten items in threes fill three pages and leave one item for a fourth, which has index 3.
    EXPECT_EQ(GetListPageCount(ten, 3), 4);
    EXPECT_EQ(GetListPageCount(std::vector<int>{}, 3), 0);
    EXPECT_THAT(GetListFromPage(ten, 3, 3), ElementsAre(9));
    EXPECT_TRUE(GetListFromPage(ten, 7, 3).empty());
    // A negative page falls back to the first one, whereas a page past the end is empty.
    EXPECT_THAT(GetListFromPage(ten, -2, 3), ElementsAre(0, 1, 2));
    EXPECT_EQ(GetValueFromArray(ten, 10), 0);
    EXPECT_EQ(GetValueFromArray(ten, -1), 0);
    EXPECT_EQ(GetValueFromArray(std::array<std::string, 2>{"a", "b"}, 1), "b");
}

TEST(ListTest, SeededDrawsRepeatAndUnseededOnesComeFromTheRun) {
    Engine::Application app;
    EXPECT_EQ(RandomRange(5, 5), 5);
    EXPECT_EQ(RandomRange(5, 5, 99), 5);
    EXPECT_EQ(RandomRange(0, 1000, 42), RandomRange(0, 1000, 42));
    EXPECT_EQ(RandomRange(0.0f, 1.0f, 7), RandomRange(0.0f, 1.0f, 7));
    float drawn = RandomRange(2.0f, 3.0f, 7);
    // The lower bound can be drawn, the upper one cannot.
    EXPECT_TRUE(drawn >= 2 && drawn < 3);
    std::vector<int> list{1, 2, 3};
    EXPECT_EQ(GetRandomValueFromList(list, 13), GetRandomValueFromList(list, 13));
    EXPECT_EQ(GetRandomValueFromList(std::vector<int>{}), 0);
    EXPECT_EQ(GetRandomValueFromIList<int>({std::any(4)}), 4);
    // An empty std::any gives the default value instead of throwing a bad cast.
    EXPECT_EQ(GetRandomValueFromIList<int>({std::any()}), 0);
    // Asking for more than there is returns each item once, in no fixed order.
    EXPECT_THAT(GetRandomValuesFromList(list, 10), UnorderedElementsAre(1, 2, 3));
    EXPECT_EQ(GetRandomValuesFromList(list, 2).size(), 2u);
}

} // namespace
