#include "framework/data/tables/CSV.h"

#include "engine/core/Application.h"
#include "framework/data/tables/CSVLine.h"

#include <gmock/gmock.h>

using namespace OrlimGame;
using testing::ElementsAre;

namespace {

TEST(CsvParserTest, Smoke) {
    EXPECT_THAT(CsvParser::Parse("a,b\n"), ElementsAre(ElementsAre("a", "b")));
}

} // namespace
