/*
 * Checks how financial years are numbered, named, validated and saved together with their opening
 * header. The first two tests cover pure rules on dates; the others start from a database that
 * already holds year 1. saveYear() writes the year row and its header as one unit, and the last
 * field of its input tells a new year from an existing one. checkYearDates() compares proposed
 * dates with the stored years and documents, and returns a refusal or nothing.
 */
#include "YearsFixture.h"

#include "common/db/DbError.h"
#include "common/session/Codes.h"
#include "common/ui/Platform.h"
#include "payments/VoucherStore.h"
#include "years/FinancialYearStore.h"
#include "years/OpeningHeader.h"

using namespace kevra;
using namespace kevra::years;
using namespace kevra::test;

namespace {

// The name is the start year in four digits and the end year in two, even when both are the same:
// 2010 to 2010 gives 2010-10. The end keeps its leading zero, so 1999 to 2000 gives 1999-00.
TEST(FinancialYearRules, AbbreviationIsTheStartYearAndTheEndsTwoDigitYear)
{
    const struct {
        QDate start, end;
        const char *expected;
    } cases[] = {
        {{2010, 1, 1}, {2010, 12, 31}, "2010-10"},
        {{2009, 7, 1}, {2010, 6, 30}, "2009-10"},
        {{1999, 7, 1}, {2000, 6, 30}, "1999-00"},
        {{2026, 7, 1}, {2028, 6, 30}, "2026-28"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(yearAbbreviation(c.start, c.end), QString::fromLatin1(c.expected)) << c.expected;
}

// Equal dates are refused as well as reversed ones, so the shortest year accepted runs from one
// day to the next.
TEST(FinancialYearRules, EndMustLieAfterTheStart)
{
    const QString refusal = "The ending date should be greater than the beginning date.";
    const struct {
        QDate start, end;
        bool refused;
    } cases[] = {
        {{2010, 1, 1}, {2010, 1, 1}, true},
        {{2010, 1, 2}, {2010, 1, 1}, true},
        {{2010, 1, 1}, {2010, 1, 2}, false},
        {{2010, 1, 1}, {2010, 12, 31}, false},
    };
    for (const auto &c : cases) {
        const auto r = validateYear({3, c.start, c.end, true});
        EXPECT_EQ(r.has_value(), c.refused) << c.start.toString().toStdString();
        // The text and title exist only for a refusal; reading them from an empty result would be
        // undefined.
        if (r) {
            EXPECT_EQ(r->text, refusal);
            EXPECT_EQ(r->title, "Invalid Date");
        }
    }
}

class FinancialYearStoreTest : public YearsTest {};

TEST_F(FinancialYearStoreTest, AddProposesOneAboveTheHighestNumberWhateverTheAbbreviationOrder)
{
    // The result holds either a number or a refusal. std::get throws when it holds the other one,
    // so an unexpected refusal fails the test.
    EXPECT_EQ(std::get<int>(nextYearId(db())), 2);
    // Years 2 and 3 abbreviated so that they sort before year 1.
    saveYear(session().posting(), {3, QDate(2001, 7, 1), QDate(2002, 6, 30), true});
    saveYear(session().posting(), {2, QDate(2000, 7, 1), QDate(2001, 6, 30), true});
    // The years are listed by abbreviation as 2, 3, 1. Taking the last one listed and adding one
    // would propose 2, which is in use; the highest number plus one gives 4.
    EXPECT_EQ(std::get<int>(nextYearId(db())), 4);
    const auto years = financialYears(db());
    ASSERT_EQ(years.size(), 3u);
    EXPECT_EQ(years[0].abbreviation, "2000-01");
    EXPECT_EQ(years[2].fyid, 1);

    db().exec("DELETE FROM Transactions");
    db().exec("DELETE FROM FinancialYear");
    // With no years stored there is no highest number, and the numbering starts at 1.
    EXPECT_EQ(std::get<int>(nextYearId(db())), 1);
}

TEST_F(FinancialYearStoreTest, NoYearIsAddedBeyondTheLastOneByteNumber)
{
    saveYear(session().posting(), {254, QDate(2030, 7, 1), QDate(2031, 6, 30), true});
    // 255 is still offered, so the limit itself can be used and the refusal begins only once it is
    // taken.
    EXPECT_EQ(std::get<int>(nextYearId(db())), 255);
    saveYear(session().posting(), {255, QDate(2031, 7, 1), QDate(2032, 6, 30), true});
    const auto refusal = nextYearId(db());
    ASSERT_TRUE(std::holds_alternative<YearRefusal>(refusal));
    EXPECT_TRUE(std::get<YearRefusal>(refusal).text.contains("255"));
    // The dates are in order here, so it is the number 256 that is refused. A number that did not
    // come from nextYearId() is held to the same limit.
    EXPECT_TRUE(validateYear({256, QDate(2032, 7, 1), QDate(2033, 6, 30), true}).has_value());
}

TEST_F(FinancialYearStoreTest, NewYearIsWrittenWithItsHeaderFromTheTemplate)
{
    saveYear(session().posting(), {2, QDate(2027, 7, 1), QDate(2028, 6, 30), true});
    const db::Recordset y = db().query("SELECT * FROM FinancialYear WHERE FYID = 2");
    ASSERT_EQ(y.recordCount(), 1);
    EXPECT_EQ(y.text("FinancialYearStart"), "2027-07-01");
    EXPECT_EQ(y.text("FinancialYearEnd"), "2028-06-30");
    EXPECT_EQ(y.text("Abbreviation"), "2027-28");

    const db::Recordset h = db().query("SELECT * FROM Transactions WHERE FYID = 2");
    ASSERT_EQ(h.recordCount(), 1);
    EXPECT_EQ(h.integer("DocNo"), 1);
    EXPECT_EQ(h.integer("DocNo2"), 1);
    // The header is dated the day before the year starts, so it comes ahead of every document
    // dated within the year.
    EXPECT_EQ(h.text("TranDate"), "2027-06-30");
    EXPECT_EQ(h.text("Desc"), "Opening Balance");
    EXPECT_EQ(h.integer("TranType"), 11);
    EXPECT_EQ(h.integer("UserAdded"), 1);
    EXPECT_EQ(h.integer("UserEdited"), 1);
    // The time comes from the clock that the platform hooks supply, not from the machine, which is
    // why it can be compared exactly.
    EXPECT_EQ(h.text("TimeAdded"), "2026-09-15 10:30:00");
    EXPECT_EQ(h.text("TimeEdited"), "2026-09-15 10:30:00");
    EXPECT_FALSE(h.flag("Cancel"));
    for (const char *blank : {"Nature", "D1", "D1Date", "D2", "D2Date", "Text1", "Text6", "Text12", "WordsAmt"})
        EXPECT_EQ(h.text(blank), "") << blank;
    for (const char *zero : {"EmpID", "JobIDFrom", "JobIDTo", "PartyCode", "PartyCode2", "Numeric1", "Numeric2",
                             "Discount", "Tax1", "Tax2", "AdditionalTax", "Carriage", "TrAmount", "Received", "Balance"})
        EXPECT_EQ(h.integer(zero), 0) << zero;
    // The header values are matched to the voucher column list by position, so both must have the
    // same length. A column added to headerInsertColumns() needs a value in openingHeaderValues()
    // too.
    EXPECT_EQ(openingHeaderValues(2, QDate(2027, 7, 1), 1, ui::Now()).size(), payments::headerInsertColumns().size());
}

TEST_F(FinancialYearStoreTest, SavingAYearAgainRewritesItsHeaderToTheTemplateAndItsDate)
{
    const qint64 ob = header(1);
    // Spoils fields of two kinds: those that a save must reset to the template, and the user and
    // time of creation, which it must keep.
    db().exec("UPDATE Transactions SET \"Desc\" = 'changed', Text3 = 'x', TrAmount = 500, UserAdded = 7, "
              "TimeAdded = '2026-01-01 08:00:00' WHERE TranNo = ?",
              {ob});
    db().exec("INSERT INTO AgingDr (TranNo, DocNo, DocNo2, TranDate, TranDate2, PartyCode, TranType, TrAmount, FYID) "
              "VALUES (?, 5, 5, '2026-04-01', '2026-04-01', ?, 11, 100, 1)",
              {ob, kCustomer});
    // Another user and a later clock make the fields for the last edit differ from those for the
    // creation, so a mix-up between them would show.
    loginAs(3);
    ui::PlatformHooks hooks;
    hooks.now = [] { return QDateTime(QDate(2026, 10, 1), QTime(9, 0, 0)); };
    ui::setPlatformHooks(hooks);

    // The start moves from July 1 to August 1, so the header date has to follow from June 30 to
    // July 31. The false marks an existing year, whose header is updated in place.
    saveYear(session().posting(), {1, QDate(2026, 8, 1), QDate(2027, 7, 31), false});
    const db::Recordset h = db().query("SELECT * FROM Transactions WHERE TranNo = ?", {ob});
    EXPECT_EQ(h.text("TranDate"), "2026-07-31");
    EXPECT_EQ(h.text("Desc"), "Opening Balance");
    EXPECT_EQ(h.text("Text3"), "");
    EXPECT_EQ(h.integer("TrAmount"), 0);
    EXPECT_EQ(h.integer("UserAdded"), 7);
    EXPECT_EQ(h.text("TimeAdded"), "2026-01-01 08:00:00");
    EXPECT_EQ(h.integer("UserEdited"), 3);
    EXPECT_EQ(h.text("TimeEdited"), "2026-10-01 09:00:00");
    EXPECT_EQ(db().scalar("SELECT Abbreviation FROM FinancialYear WHERE FYID = 1").toString(), "2026-27");
    // The opening invoice keeps its own date; the logged-in dates stay those read at login.
    EXPECT_EQ(db().scalar("SELECT TranDate FROM AgingDr WHERE TranNo = ?", {ob}).toString(), "2026-04-01");
    // Saving does not refresh the session, so code that reads FYStart goes on with the old start
    // after the year was changed.
    EXPECT_EQ(session().FYStart, QDate(2026, 7, 1));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE FYID = 1"), 1);
}

TEST_F(FinancialYearStoreTest, DatesMayNotOverlapAnotherYearNorLeaveADocumentOutside)
{
    addSecondYear(); // 2027-07-01 to 2028-06-30
    document(1, TranTypeCashPayment, 1, "2026-07-05", {{kExpense, 100, {}}, {kCash, {}, 100}});
    // A sale order without any ledger lines still counts as a document, and here it sets the last
    // date that the year must include.
    document(1, TranTypeSaleOrder, 1, "2027-06-20", {});
    const QString overlapsFirst = "These dates overlap the financial year 2026-27 (01-07-2026 to 30-06-2027). A date "
                                  "can belong to one financial year only.";
    const QString overlapsSecond = "These dates overlap the financial year 2027-28 (01-07-2027 to 30-06-2028). A date "
                                   "can belong to one financial year only.";
    const QString outside =
        "This financial year has transactions dated from 05-07-2026 to 20-06-2027. Its dates must include them.";
    // Both ends of a year belong to it, so sharing one day is an overlap. For documents, a start
    // on July 5 still includes the first one, and July 6 leaves it out. When several years
    // overlap, the refusal names the first. The opening header, dated before the start, does not
    // count as a document outside the year.
    const struct {
        YearInput in;
        QString refusal; // empty: the dates fit
    } cases[] = {
        // A new year: touching the neighbours' first or last day overlaps, the day after does not.
        {{3, QDate(2028, 6, 30), QDate(2029, 6, 29), true}, overlapsSecond},
        {{3, QDate(2028, 7, 1), QDate(2029, 6, 30), true}, {}},
        {{3, QDate(2025, 7, 1), QDate(2026, 7, 1), true}, overlapsFirst},
        {{3, QDate(2025, 7, 1), QDate(2026, 6, 30), true}, {}},
        {{3, QDate(2020, 1, 1), QDate(2030, 1, 1), true}, overlapsFirst}, // around both
        // An existing year: its own dates never overlap it, its documents must stay inside.
        {{1, QDate(2026, 7, 1), QDate(2027, 6, 30), false}, {}},
        {{1, QDate(2026, 7, 5), QDate(2027, 6, 20), false}, {}},
        {{1, QDate(2026, 7, 6), QDate(2027, 6, 30), false}, outside},
        {{1, QDate(2026, 7, 1), QDate(2027, 6, 19), false}, outside},
        {{1, QDate(2026, 7, 1), QDate(2027, 7, 1), false}, overlapsSecond},
        // The second year holds only its opening header, dated the day before its start.
        {{2, QDate(2027, 8, 1), QDate(2028, 6, 30), false}, {}},
    };
    for (const auto &c : cases) {
        const std::optional<YearRefusal> r = checkYearDates(db(), c.in);
        // Names the failing case by its start date and year number, since all cases share the same
        // check.
        const std::string at = c.in.start.toString(Qt::ISODate).toStdString() + " FY" + std::to_string(c.in.fyid);
        EXPECT_EQ(r ? r->text : QString(), c.refusal) << at;
        if (r) {
            EXPECT_EQ(r->title, "Invalid Date") << at;
        }
    }
}

TEST_F(FinancialYearStoreTest, SavingAYearThatLostItsHeaderGivesItANewOne)
{
    db().exec("DELETE FROM Transactions WHERE FYID = 1");
    // The input says the year exists, yet there is no header to update, so saveYear() has to
    // insert one. The year gets back its opening header without any extra step by the caller.
    saveYear(session().posting(), {1, QDate(2026, 7, 1), QDate(2027, 6, 30), false});
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE FYID = 1 AND TranType = 11 AND DocNo = 1 "
                    "AND TranDate = '2026-06-30'"),
              1);
}

TEST_F(FinancialYearStoreTest, AFailedHeaderWriteLeavesNoYearWithoutHeader)
{
    db().exec("CREATE TEMP TRIGGER no_headers BEFORE INSERT ON Transactions BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    // The trigger refuses only the header, so a year row found afterwards would mean that the two
    // writes were not undone together.
    EXPECT_THROW(saveYear(session().posting(), {2, QDate(2027, 7, 1), QDate(2028, 6, 30), true}), db::DbError);
    EXPECT_EQ(count("SELECT COUNT(*) FROM FinancialYear WHERE FYID = 2"), 0);

    db().exec("DROP TRIGGER no_headers");
    db().exec("CREATE TEMP TRIGGER no_rewrite BEFORE UPDATE ON Transactions BEGIN SELECT RAISE(ABORT, 'locked'); END");
    // The same rule for an existing year, where the header is updated and not inserted: when that
    // fails, the new start of August 1 must not stay in the year row either.
    EXPECT_THROW(saveYear(session().posting(), {1, QDate(2026, 8, 1), QDate(2027, 7, 31), false}), db::DbError);
    EXPECT_EQ(db().scalar("SELECT FinancialYearStart FROM FinancialYear WHERE FYID = 1").toString(), "2026-07-01");
}

TEST_F(FinancialYearStoreTest, AddingANumberThatExistsMeanwhileFailsWhole)
{
    // The input is marked as new but number 1 is taken, as when someone else added it after the
    // number was proposed. The save must throw and not overwrite that year, and the only opening
    // header left is the one year 1 already had.
    EXPECT_THROW(saveYear(session().posting(), {1, QDate(2027, 7, 1), QDate(2028, 6, 30), true}), db::DbError);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 11"), 1);
}

} // namespace
