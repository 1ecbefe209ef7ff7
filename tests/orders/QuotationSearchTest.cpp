// The quotation search: the year's quotations with their columns (cancelled ones marked), the
// customer-name and amount criteria with their refusals, sorting, the year limit, and opening a
// quotation on the entry screen under the browse right.
#include "QuotationFixture.h"
#include "support/TableTexts.h"

#include "common/session/Codes.h"
#include "orders/FindQuotations.h"
#include "orders/Quotations.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace kevra::test {
namespace {

using orders::FindQuotations;
using orders::Quotations;

class QuotationSearchTest : public QuotationTest {
protected:
    void SetUp() override
    {
        QuotationTest::SetUp();
        orders::QuotationInput a = quotation("1", {{"Design", "1", "1500"}});
        a.empText = "Sara Khan";
        a.empId = empId;
        first = save(a);
        orders::QuotationInput b = quotation("2", {{"Print", "1", "1499.99"}}, kNova);
        b.date = QDate(2026, 7, 20);
        b.cancel = true;
        second = save(b);
        // Another year's quotation with a matching name and amount is never listed.
        db().insert("Transactions",
                    {"DocNo", "TranDate", "TranType", "FYID", "Text1", "TrAmount", "UserAdded", "UserEdited"},
                    {3, "2025-08-01", TranTypeQuotation, 2, kZetaName, 150000, 1, 1});
    }
    QStringList column(const FindQuotations &f, int c)
    {
        QStringList cells;
        for (int r = 0; r < f.TranGrid->rowCount(); ++r)
            cells << test::cellText(f.TranGrid, r, c);
        return cells;
    }
    qint64 first = 0, second = 0;
};

TEST_F(QuotationSearchTest, ListsTheYearsQuotationsWithTheirColumns)
{
    Quotations screen(session());
    FindQuotations find(session(), &screen);
    EXPECT_EQ(find.windowTitle(), "Find Quotations");
    ASSERT_EQ(find.TranGrid->rowCount(), 2);
    const QStringList headings = test::headingTexts(find.TranGrid);
    EXPECT_EQ(headings, QStringList({"Serial No.", "        Date", "    Valid Till", "Customer", "Terms of Payment",
                                     "Employee", "        Amount", "    Status"}));
    EXPECT_EQ(column(find, 0), QStringList({"1", "2"}));
    EXPECT_EQ(column(find, 1), QStringList({"10-08-2026", "20-07-2026"}));
    EXPECT_EQ(column(find, 3), QStringList({kZetaName, kNovaName}));
    EXPECT_EQ(column(find, 5), QStringList({"Sara Khan", ""}));
    EXPECT_EQ(column(find, 6), QStringList({"1500.00", "1500.00"}));
    EXPECT_EQ(column(find, 7), QStringList({"", "Cancelled"}));
    QStringList criteria;
    for (int i = 0; i < find.ColList->count(); ++i)
        criteria << find.ColList->itemText(i);
    EXPECT_EQ(criteria, QStringList({"Serial No.", "Date", "Customer Name", "Amount"}));
    // Sorting by date reorders the loaded rows; Refresh returns to serial order.
    find.SortFoundList(1);
    EXPECT_EQ(column(find, 0), QStringList({"2", "1"}));
    find.RefBttn->click();
    EXPECT_EQ(column(find, 0), QStringList({"1", "2"}));
}

TEST_F(QuotationSearchTest, CriteriaMatchAndRefuseUnusableValues)
{
    // Quotation 2's lines round up to 1500 too; make its stored total exact to tell them apart.
    db().exec("UPDATE Transactions SET TrAmount = 149999 WHERE TranNo = ?", {second});
    Quotations screen(session());
    FindQuotations find(session(), &screen);
    struct Case {
        int criterion;
        QString value;
        QStringList serials;
        QString refusal;
    } cases[] = {
        {2, "TA me", {"1"}, ""},           // middle letters, any case
        {2, "%", {"1", "2"}, ""},          // a typed wildcard works as one
        {2, "z_ta", {"1"}, ""},
        {2, "Zeta%Media", {"1"}, ""},
        {2, "'", {}, ""},
        {2, "", {}, "Give customer name to find."},
        {3, "1500", {"1"}, ""},
        {3, "1500.00", {"1"}, ""},
        {3, "1499.99", {"2"}, ""},
        {3, "15x", {}, "Give amount to find."},
        {0, "2", {"2"}, ""},
        {0, "two", {}, "Give serial no. to find."},
    };
    for (const Case &c : cases) {
        find.RefBttn->click();
        boxes.clear();
        find.ColList->setCurrentIndex(c.criterion);
        find.ValueBox->setText(c.value);
        find.FindBttn->click();
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(boxes.count(), 0) << c.value.toStdString();
            EXPECT_EQ(column(find, 0), c.serials) << c.value.toStdString();
        } else {
            EXPECT_EQ(boxes.lastText(), c.refusal);
            EXPECT_EQ(boxes.lastTitle(), "Cannot Find");
            EXPECT_EQ(find.TranGrid->rowCount(), 2) << "the list keeps its rows";
        }
    }
    // A date search needs no value.
    find.ColList->setCurrentIndex(1);
    EXPECT_TRUE(find.ValueBox->isHidden());
    EXPECT_FALSE(find.TrDate->isHidden());
    find.TrDate->setDate(QDate(2026, 7, 20));
    find.FindBttn->click();
    EXPECT_EQ(column(find, 0), QStringList({"2"}));
}

TEST_F(QuotationSearchTest, OpeningLoadsTheQuotationUnderTheBrowseRight)
{
    {
        Quotations screen(session());
        FindQuotations find(session(), &screen);
        find.TranGrid->setCurrentCell(1, 0);
        find.OpenFoundVoucher();
        EXPECT_EQ(screen.TranNo->text().toLongLong(), second);
        EXPECT_FALSE(screen.NewRecord);
        EXPECT_TRUE(screen.CancelOption->isChecked()); // a cancelled one opens like any other
        EXPECT_FALSE(session().LOpen);
    }
    setRight(RightQuotationsBrowse, 2, true);
    loginAs(2);
    prepareSession();
    Quotations screen(session());
    FindQuotations find(session(), &screen);
    find.TranGrid->setCurrentCell(0, 0);
    find.OpenFoundVoucher();
    EXPECT_EQ(boxes.lastTitle(), "Not Allowed");
    EXPECT_TRUE(screen.NewRecord);
}

} // namespace
} // namespace kevra::test
