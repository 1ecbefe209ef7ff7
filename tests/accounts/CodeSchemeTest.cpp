/*
 * Checks how the next free code of a main type, sub type or account is proposed: the highest
 * stored code of the run plus one, or an empty string when the run is full or there is nothing to
 * start from. The functions ending in From work on codes passed in, which lets the tables below
 * cover the edge cases. The others read the stored rows through a connection and are checked
 * against the delivered chart.
 */
#include "accounts/CodeScheme.h"
#include "support/Fixtures.h"

using namespace kevra;
using namespace kevra::accounts;

namespace {
// Main types 100 to 140 of natures 10 and 11, 210 and 220 of nature 20, 320 of 30, 400 of 40.
std::vector<StoredMainType> deliveredLike()
{
    return {{100, 10}, {110, 10}, {120, 11}, {130, 10}, {140, 11}, {210, 20}, {220, 20}, {320, 30}, {400, 40}};
}
} // namespace

TEST(CodeScheme, NextMainTypeCodeFollowsTheNatureGroup)
{
    // Grouping goes by the stored nature, not by the digits of the code: 150 and 199 of nature 40
    // are the run for "40". The natures 61, 62 and 65 likewise share one run, so 630 leads to 631.
    struct Case {
        const char *nature;
        std::vector<StoredMainType> stored;
        const char *expected;
    } cases[] = {
        {"11", deliveredLike(), "141"},         // 10 and 11 share one run
        {"10", deliveredLike(), "141"},
        {"21", deliveredLike(), "221"},
        {"30", deliveredLike(), "321"},
        {"70", deliveredLike(), "401"},         // outside every group: highest of all plus 1
        {"", deliveredLike(), "401"},
        {"50", deliveredLike(), ""},            // a group with no main type yet
        {"62", deliveredLike(), ""},
        {"40", {{150, 40}, {199, 40}}, ""},     // highest ends in 99: full, though 151 is free
        {"10", {{100, 10}, {999, 99}}, "101"},  // other groups do not count
        {"40", {{400, 40}, {410, 40}, {411, 50}}, ""}, // 411 is taken by another group
        {"65", {{610, 61}, {620, 62}, {630, 65}}, "631"},
        {"70", {{998, 60}}, "999"},
        {"70", {{999, 60}}, ""},
        {"70", {}, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(nextMainTypeCodeFrom(c.nature, c.stored), QString::fromLatin1(c.expected))
            << "nature " << c.nature << " expected " << c.expected;
}

TEST(CodeScheme, NextSubTypeAndAccountCodes)
{
    // A sub type code is the parent followed by two digits, from 01 to 99. Only the highest stored
    // code matters, so 14101 and 14103 give 14104, while an empty parent gives no code.
    struct Case {
        const char *parent;
        std::vector<qint64> stored;
        const char *expectedSub;
    } subCases[] = {
        {"141", {}, "14101"},
        {"141", {14101, 14102, 14103}, "14104"},
        {"141", {14101, 14102}, "14103"},   // the freed highest code comes back
        {"141", {14101, 14103}, "14104"},   // a gap stays a gap
        {"141", {14150, 14199}, ""},        // full at 99
        {"141", {14198}, "14199"},
        {"", {}, ""},
    };
    for (const Case &c : subCases)
        EXPECT_EQ(nextSubTypeCodeFrom(c.parent, c.stored), QString::fromLatin1(c.expectedSub)) << c.expectedSub;

    // The same rule with three digits: 12001 without accounts starts at 12001001, and 12001999
    // ends the run.
    struct AccCase {
        const char *parent;
        std::vector<qint64> stored;
        const char *expected;
    } accCases[] = {
        {"12001", {}, "12001001"},
        {"12001", {12001001, 12001002}, "12001003"},
        {"12001", {12001001, 12001005}, "12001006"},
        {"12001", {12001998}, "12001999"},
        {"12001", {12001001, 12001999}, ""},  // full at 999
        {"", {}, ""},
    };
    for (const AccCase &c : accCases)
        EXPECT_EQ(nextAccountCodeFrom(c.parent, c.stored), QString::fromLatin1(c.expected)) << c.expected;
}

// Supplies a database with the delivered chart behind conn.
class CodeSchemeDb : public kevra::test::DatabaseTest {};

TEST_F(CodeSchemeDb, ReadsTheStoredRowsOfTheDeliveredChart)
{
    EXPECT_EQ(NextMainTypeCode(conn, "11"), "141");
    EXPECT_EQ(NextMainTypeCode(conn, "20"), "221");
    EXPECT_EQ(NextMainTypeCode(conn, "61"), "");
    // Main type 110 has no sub type yet, so its run starts at 01, whereas 120 already holds 12001.
    EXPECT_EQ(NextSubTypeCode(conn, "110"), "11001");
    EXPECT_EQ(NextSubTypeCode(conn, "120"), "12002");
    EXPECT_EQ(NextAccountCode(conn, "12001"), "12001002");
    EXPECT_EQ(NextAccountCode(conn, "40001"), "40001003");

    // The highest code is now 12003, so 12004 is next. Once 12003 is deleted it is offered again,
    // because only the rows still stored count.
    conn.exec("INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (12002, 'B', 120), (12003, 'C', 120)");
    EXPECT_EQ(NextSubTypeCode(conn, "120"), "12004");
    conn.exec("DELETE FROM AccLevel2 WHERE Level2ID = 12003");
    EXPECT_EQ(NextSubTypeCode(conn, "120"), "12003");
}
