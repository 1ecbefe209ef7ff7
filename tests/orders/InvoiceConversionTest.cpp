// "Convert Invoice" on the quotation and sale order screens goes through the invoice save's own
// rule book: what the invoice screen would refuse (a date outside the logged-in year, the
// walk-in customer on credit, a code that is no customer's) or the user may not do is refused
// before anything is written, and an accepted conversion writes row for row what saving the
// same invoice on the invoice screen writes.
#include "QuotationFixture.h"
#include "support/SaleScreenTyping.h"

#include "common/session/Codes.h"
#include "common/ui/Platform.h"
#include "orders/OrderConversion.h"
#include "orders/QuoteConversion.h"
#include "orders/Quotations.h"
#include "orders/SaleOrderStore.h"
#include "orders/SaleOrders.h"
#include "sales/SaleDocumentStore.h"
#include "sales/SaleInvoicesSimple.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <algorithm>
#include <set>
#include <string>

namespace kevra::test {
namespace {

using orders::Quotations;
using orders::SaleOrders;
using ui::MsgResult;

// The refusal of a document a conversion would date today, outside the logged-in year of
// 01-07-2026 to 30-06-2027.
QString datedToday(const char *document, const QDate &today)
{
    // Expects a day outside the year: anything from 1 July 2026 on is worded "after", even a day
    // inside it. 30-06-2026 gives "before" and 01-07-2027 gives "after".
    return QStringLiteral("The %1 would be dated today, %2, which lies %3 the financial year 01-07-2026 to "
                          "30-06-2027. It can be made only in the year that holds today's date.")
        .arg(QString::fromLatin1(document), today.toString("dd-MM-yyyy"),
             today < QDate(2026, 7, 1) ? QStringLiteral("before") : QStringLiteral("after"));
}
// Spelled out here, like the cancelled quotation's text below, so a change of wording in the
// program fails these tests. The other refusals are compared with the constants in orders.
const QString kWalkIn = QStringLiteral("Select a correct customer to give debit for balance amount. Debit cannot be "
                                       "given to a Walk-in (Cash) Customer.");
const QString kCancelledQuote = QStringLiteral("This quotation is cancelled. A cancelled quotation cannot be converted.");
// Must match the entry in the screens' job list letter for letter, built from the job number and
// description that SetUp stores. With no match findText returns -1 and no job would be chosen.
const QString kJob = QStringLiteral("7 (Brochure)");

enum class Source { Quotation, Order };

// Converts through the screens with convert(), or through the orders functions directly. The
// helpers then tell what happened: invoiceOpened from the session's hook, rowCounts() for rows
// added, marks() for changes to the source that add no row, and rowsOf() for the full content of
// one document.
class InvoiceConversionTest : public QuotationTest {
protected:
    // The base fixture goes first because the job is stored in the database it prepares. The job
    // must exist before a screen is shown, so that fill() can pick it from the list.
    void SetUp() override
    {
        QuotationTest::SetUp();
        db().insert("Jobs", {"JobNo", "JobDesc", "Status"}, {7, "Brochure", 0});
        hookOpening();
    }
    void hookOpening()
    {
        // Stands in for opening the new invoice's screen and keeps only its number. Other voucher
        // types are ignored, so opening an order never counts as an invoice.
        session().openVoucherByTranTypeHandler = [this](int type, qint64 tranNo) {
            if (type == TranTypeSaleInvoice)
                invoiceOpened = tranNo;
        };
    }
    void setToday(const QDate &day)
    {
        // Only the clock is filled in. The day is captured by value, so it stays fixed at 10:30
        // until the next call, and conversions take it as today.
        ui::PlatformHooks hooks;
        hooks.now = [day] { return QDateTime(day, QTime(10, 30, 0)); };
        ui::setPlatformHooks(hooks);
    }
    // Customer, two lines (one with a unit), remarks; the order also its reference and a job.
    template <class Screen>
    void fill(Screen &s, qint64 customer)
    {
        // Inside the year, and different from the day the tests convert on, so a source's own date
        // can be told from the date its conversion gets. The lines come to 2 x 1500 + 10.40 =
        // 3,010.40.
        s.TrDate->setDate(QDate(2026, 8, 10));
        typeSaleCustomer(s, customer);
        typeSaleLine(s, 0, "Design", "2", "1500", "hrs");
        typeSaleLine(s, 1, "Print", "1", "10.40");
        s.Desc->setText("Rush job");
        // Decided at compile time, so the quotation screen does not need these fields for the
        // template to build.
        if constexpr (std::is_same_v<Screen, SaleOrders>) {
            s.D1->setText("PO-4521");
            s.JobList->setCurrentIndex(s.JobList->findText(kJob));
        }
    }
    template <class Screen>
    void convert(qint64 customer, bool cancel)
    {
        // The click either refuses, asks or starts the timer, and the conversion itself runs when
        // the timer fires. Firing by hand replaces the wait, and the screen must live until then.
        auto s = showScreen<Screen>(session());
        fill(*s, customer);
        s->CancelOption->setChecked(cancel);
        s->ConvertBttn4->click();
        s->ConvertTimerInvoiceSimple.fire(); // does nothing unless the click started it
    }
    void convert(Source source, qint64 customer, bool cancel = false)
    {
        // Cleared for each conversion, so that 0 afterwards means this one opened no invoice, not
        // that an earlier number was left behind.
        invoiceOpened = 0;
        if (source == Source::Quotation)
            convert<Quotations>(customer, cancel);
        else
            convert<SaleOrders>(customer, cancel);
    }
    // Rows of the four tables a conversion writes, "3/4/5/1".
    std::string rowCounts()
    {
        // One string lets a single comparison cover all four tables, and a failure shows which
        // count moved. An update to an existing row does not show here, which is why tests also
        // look at the marks or at a changed field.
        QStringList n;
        for (const char *table : {"Transactions", "SubTransactions", "stockflow", "AgingDr"})
            n << QString::number(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)));
        return n.join('/').toStdString();
    }
    std::string marks()
    {
        // Text11 holds a quotation's invoice mark and Text10 a sale order's. In SQL, joining text
        // to Null gives Null, and group_concat skips Nulls, so without COALESCE a row with one
        // mark and one Null would be missed. No marks at all gives an empty string.
        return value("SELECT group_concat(COALESCE(Text10, '') || COALESCE(Text11, ''), '') FROM Transactions "
                     "WHERE TranType IN (91, 93)")
            .toString()
            .toStdString();
    }
    // Every row a document wrote, every column but the keys and the times, a row per line.
    std::string rowsOf(qint64 tranNo)
    {
        // These differ between two documents that are otherwise the same: a second invoice has its
        // own transaction number and was saved at another moment.
        static const std::set<QString> skipped = {"TranNo", "Serial", "TimeAdded", "TimeEdited"};
        QStringList out;
        for (const char *table : {"Transactions", "SubTransactions", "stockflow", "AgingDr"}) {
            // Ordered by rowid, so two documents match only if their rows were also written in the
            // same order.
            const db::Recordset rs =
                db().query(QStringLiteral("SELECT * FROM %1 WHERE TranNo = ? ORDER BY rowid").arg(table), {tranNo});
            for (int r = 0; r < rs.recordCount(); ++r) {
                QStringList cells;
                for (int c = 0; c < rs.columns().size(); ++c) {
                    // Each cell carries its column name, so a mismatch can be read from the
                    // failure text. Null is written out, since it would otherwise look the same as
                    // an empty string.
                    if (skipped.count(rs.columns()[c]) == 0)
                        cells << rs.columns()[c] + "=" +
                                     (rs.valueAt(r, c).isNull() ? QStringLiteral("Null") : rs.valueAt(r, c).toString());
                }
                out << QString(table) + ": " + cells.join('|');
            }
        }
        return out.join('\n').toStdString();
    }

    // Transaction number of the last sale invoice the session was asked to open, or 0 when there
    // was none since the last reset.
    qint64 invoiceOpened = 0;
};

// Runs every case on both screens. The accepted case comes first as the control: the others change
// the day, the customer, the cancel box or the user's right, so the refusal comes from that change
// and not from the sheet fill() types.
TEST_F(InvoiceConversionTest, RefusedConversionsWriteNothingAndSayWhy)
{
    const QDate inYear(2026, 9, 15);
    const QString notAllowed = QStringLiteral("Not Allowed");
    const QString cannotSave = QStringLiteral("Cannot Save");
    struct Case {
        const char *name;
        QDate today;
        qint64 customer;
        bool cancel, denied;
        QString text, title;
        // Left empty by all but the cancelled case, whose refusal names the document and so
        // differs between the two screens.
        QString orderText = {}; // when the order's text differs from the quotation's
    };
    // An empty text marks the accepted case. The cash account case breaks two rules at once,
    // customer and date, and expects the customer's refusal, which fixes the order of the checks.
    // The refused right lists only the start of its message.
    const Case cases[] = {
        {"accepted", inYear, kZeta, false, false, {}, {}},
        {"today after the year", session().FYEnd.addDays(1), kZeta, false, false,
         datedToday("invoice", session().FYEnd.addDays(1)), cannotSave},
        {"today before the year", session().FYStart.addDays(-1), kZeta, false, false,
         datedToday("invoice", session().FYStart.addDays(-1)), cannotSave},
        {"walk-in customer", inYear, AccWalkInCustomer, false, false, kWalkIn, cannotSave},
        {"income account as customer", inYear, AccSales, false, false, orders::kNotACustomer, cannotSave},
        {"cash account as customer, out of the year", session().FYEnd.addDays(1), AccCashInHand, false, false,
         orders::kNotACustomer, cannotSave},
        {"cancelled", inYear, kZeta, true, false, kCancelledQuote, cannotSave, orders::kCancelledOrderRefusal},
        {"new-invoice right refused", inYear, kZeta, false, true, "You do not have access to ", notAllowed},
    };
    for (const Case &c : cases) {
        for (const Source source : {Source::Quotation, Source::Order}) {
            const std::string label =
                std::string(c.name) + (source == Source::Quotation ? " / quotation" : " / sale order");
            // The right is set for user 2 alone, and only the denied case logs in as that user;
            // the others run as user 1. The hook is set again once the session has been prepared
            // for the new login.
            setRight(RightInvoicesNew, 2, c.denied);
            loginAs(c.denied ? 2 : 1);
            prepareSession();
            hookOpening();
            setToday(c.today);
            // Counted after the login and before the screen is shown, so any row the source's own
            // save would add counts as a change.
            const std::string before = rowCounts();
            boxes.clear();
            convert(source, c.customer, c.cancel);
            const QString text = source == Source::Order && !c.orderText.isEmpty() ? c.orderText : c.text;
            if (text.isEmpty()) {
                EXPECT_EQ(boxes.count(), 0) << label << ": " << boxes.lastText().toStdString();
                EXPECT_NE(invoiceOpened, 0) << label;
                // One receivable row shows that the customer was debited for the balance, so the
                // invoice was really posted and not just opened.
                EXPECT_EQ(count("SELECT COUNT(*) FROM AgingDr WHERE TranNo = ?", {invoiceOpened}), 1) << label;
            } else {
                // Compared by its beginning because the refused right's message goes on after the
                // listed text. For the other cases the whole refusal is listed.
                EXPECT_TRUE(boxes.lastText().startsWith(text)) << label << ": " << boxes.lastText().toStdString();
                EXPECT_EQ(boxes.lastTitle(), c.title) << label;
                // Not even the quotation or order is saved, so nothing is marked either.
                EXPECT_EQ(rowCounts(), before) << label;
                EXPECT_EQ(invoiceOpened, 0) << label;
            }
            // Each run starts with no documents, so serials and counts do not depend on the runs
            // before it.
            db().exec("DELETE FROM Transactions");
        }
    }
}

TEST_F(InvoiceConversionTest, QuotationAndOrderTakeOnlyCustomerAccountsAsTheirCustomer)
{
    // Takes the screen by value, so one lambda serves all the screen types and the screen stays
    // alive until its text has been read.
    const auto nameFor = [&](auto screen, qint64 code) {
        typeSaleCustomer(*screen, code);
        return screen->PartyNameTxt->text();
    };
    const auto quotationScreen = [&] { return showScreen<Quotations>(session()); };
    const auto orderScreen = [&] { return showScreen<SaleOrders>(session()); };
    // An account that is no customer leaves the name blank, so the user sees at once that the code
    // was not taken.
    EXPECT_EQ(nameFor(quotationScreen(), AccSales), "");
    EXPECT_EQ(nameFor(orderScreen(), AccCashInHand), "");
    EXPECT_EQ(nameFor(quotationScreen(), kNova), kNovaName);
    // The walk-in account may stand on an order, although converting that order to an invoice on
    // credit is refused.
    EXPECT_EQ(nameFor(orderScreen(), AccWalkInCustomer), "Walk-in Customer");
    // The invoice screen itself still takes any account, as it always has.
    EXPECT_EQ(nameFor(showScreen<sales::SaleInvoicesSimple>(session()), AccSales), "Sales");
}

TEST_F(InvoiceConversionTest, StoredSourceTheInvoiceWouldRefuseMakesNoInvoiceAndNoMark)
{
    // Sources stored before their conversion, as another screen or an earlier version left them.
    const qint64 nonCustomerQuote = [&] {
        // Saved through the store, which takes the sales account that the screen's customer field
        // would not. This is how the test reaches the conversion's own check.
        orders::QuotationInput q = quotation("1", {{"Design", "1", "100"}}, AccSales);
        q.partyName = "Sales";
        return save(q);
    }();
    const qint64 cancelledQuote = [&] {
        orders::QuotationInput q = quotation("2", {{"Design", "1", "100"}});
        q.cancel = true;
        return save(q);
    }();
    // Builds an order from the same input the quotations use. Only the serial, the party and its
    // name vary, so each order differs from the good one in the customer alone.
    const auto order = [&](const QString &serial, qint64 party, const QString &name) {
        sales::SaleDocumentInput in = quotation(serial, {{"Design", "1", "100"}}, party);
        in.partyName = name;
        in.d1 = "PO-1";
        return orders::postSaleOrder(session().posting(), in);
    };
    const qint64 nonCustomerOrder = order("1", AccCashInHand, "Cash in Hand");
    const qint64 walkInOrder = order("2", AccWalkInCustomer, "Walk-in Customer");
    const qint64 goodOrder = order("3", kZeta, kZetaName);
    // Each case is a function so that nothing converts while the table is being built. The
    // expected texts are made at once, and the date refusal takes its day as an argument, not from
    // the clock.
    const struct {
        const char *name;
        std::function<orders::ConvertedInvoice()> run;
        QString text;
    } cases[] = {
        {"quotation for the sales account", [&] { return orders::convertQuotationToInvoice(session().posting(), nonCustomerQuote); },
         orders::kNotACustomer},
        {"cancelled quotation", [&] { return orders::convertQuotationToInvoice(session().posting(), cancelledQuote); },
         kCancelledQuote},
        {"order for cash in hand", [&] { return orders::convertSaleOrderToInvoice(session().posting(), nonCustomerOrder); },
         orders::kNotACustomer},
        {"walk-in order", [&] { return orders::convertSaleOrderToInvoice(session().posting(), walkInOrder); }, kWalkIn},
        {"order converted after the year", [&] {
             // Moves the clock for everything that follows, so this case has to stay last; a case
             // added after it would also run outside the year.
             setToday(session().FYEnd.addDays(1));
             return orders::convertSaleOrderToInvoice(session().posting(), goodOrder);
         },
         datedToday("invoice", session().FYEnd.addDays(1))},
    };
    // Taken once for all the cases, because none of them may write: a row left by one would fail
    // the comparison in every later one as well.
    const std::string before = rowCounts();
    for (const auto &c : cases) {
        const orders::ConvertedInvoice inv = c.run();
        ASSERT_TRUE(inv.refusal) << c.name;
        EXPECT_EQ(inv.refusal->text, c.text) << c.name;
        EXPECT_EQ(inv.tranNo, 0) << c.name;
        EXPECT_EQ(rowCounts(), before) << c.name;
        // Needed besides the row counts: a mark is written into the source's existing row and
        // would leave the counts unchanged.
        EXPECT_EQ(marks(), "") << c.name;
    }
}

TEST_F(InvoiceConversionTest, ConvertedInvoiceIsRowForRowTheInvoiceScreensOwn)
{
    for (const Source source : {Source::Quotation, Source::Order}) {
        const char *label = source == Source::Quotation ? "quotation" : "sale order";
        convert(source, kZeta);
        ASSERT_EQ(boxes.count(), 0) << label << ": " << boxes.lastText().toStdString();
        ASSERT_NE(invoiceOpened, 0) << label;
        // Read before the invoice is removed, since the removal takes its rows away.
        const std::string converted = rowsOf(invoiceOpened);
        // Taken away again, so the invoice typed by hand gets the same serial.
        sales::SaleDocumentStore(session().posting(), TranTypeSaleInvoice).remove(invoiceOpened);

        auto s = showScreen<sales::SaleInvoicesSimple>(session());
        typeSaleCustomer(*s, kZeta);
        // Must repeat what fill() typed, value for value. Any difference here would show as a
        // difference between the two documents.
        typeSaleLine(*s, 0, "Design", "2", "1500", "hrs");
        typeSaleLine(*s, 1, "Print", "1", "10.40");
        s->Desc->setText("Rush job");
        // An order passes on its reference, its date and its job, so they are typed by hand only
        // in that round. A quotation has none of them to hand over.
        if (source == Source::Order) {
            s->D1->setText("PO-4521");
            s->D1Dt->setText("10-08-2026"); // the order's date
            s->JobList->setCurrentIndex(s->JobList->findText(kJob));
        }
        QTest::keyClick(s->Desc, Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(boxes.count(), 0) << label << ": " << boxes.lastText().toStdString();
        // The highest number belongs to the invoice just saved, as the converted one has been
        // removed.
        const qint64 byHand = count("SELECT MAX(TranNo) FROM Transactions WHERE TranType = 32");
        const std::string typed = rowsOf(byHand);
        // A match alone could hide two equally short results, so the rows are counted as well.
        // Rows are joined by line breaks, which makes six rows five breaks.
        EXPECT_EQ(converted, typed) << label;
        // Both: a header, two postings, two lines and the receivable row.
        EXPECT_EQ(std::count(typed.begin(), typed.end(), '\n'), 5) << label << "\n" << typed;
        db().exec("DELETE FROM Transactions");
    }
}

// A quotation dated inside the year, converted while today lies outside it: the order or invoice
// would be dated today, and the refusal says so, with that date and the year, rather than
// speaking of a transaction date the user never typed.
TEST_F(InvoiceConversionTest, ConversionsOutsideTheYearSayTheDocumentWouldBeDatedToday)
{
    // Stored before the clock is moved, so saving it meets no refusal and only its later
    // conversion falls outside the year.
    const qint64 stored = save(quotation("9", {{"Design", "1", "100"}}));
    // The two nearest days outside, 01-07-2027 and 30-06-2026, so an error of one day at either
    // end of the year would be caught.
    for (const QDate &today : {session().FYEnd.addDays(1), session().FYStart.addDays(-1)}) {
        setToday(today);
        const std::string before = rowCounts();
        // Not even the quotation is saved.
        for (const bool toInvoice : {true, false}) {
            const std::string label = today.toString(Qt::ISODate).toStdString() +
                                      (toInvoice ? " / Convert Invoice" : " / Convert Order");
            auto s = showScreen<Quotations>(session());
            fill(*s, kZeta);
            ASSERT_EQ(s->TrDate->date(), QDate(2026, 8, 10)) << label; // inside the year
            boxes.clear();
            (toInvoice ? s->ConvertBttn4 : s->ConvertBttn)->click();
            // Both timers are fired whichever button was pressed. The single message counted below
            // shows that the refused click left neither conversion waiting.
            s->ConvertTimerInvoiceSimple.fire();
            s->ConvertTimerOrder.fire();
            EXPECT_EQ(boxes.lastText(), datedToday(toInvoice ? "invoice" : "sale order", today)) << label;
            EXPECT_EQ(boxes.lastTitle(), "Cannot Save") << label;
            EXPECT_EQ(boxes.count(), 1) << label;
            EXPECT_EQ(rowCounts(), before) << label;
        }
        // A stored quotation whose conversion comes due outside the year writes nothing either.
        const orders::ConvertedDocument doc = orders::convertQuotationToOrder(session().posting(), stored);
        ASSERT_TRUE(doc.refusal);
        EXPECT_EQ(doc.refusal->text, datedToday("sale order", today));
        EXPECT_EQ(doc.tranNo, 0);
        EXPECT_EQ(rowCounts(), before);
        // An order made from a quotation would be noted in the quotation's own row, where the row
        // counts cannot show it, so the field is read directly.
        EXPECT_EQ(value("SELECT COALESCE(Text9, '') FROM Transactions WHERE TranNo = ?", {stored}).toString(), "");
    }
}

TEST_F(InvoiceConversionTest, AnInvoicedSourceMakesAnotherInvoiceOnlyWhenTheUserSaysYes)
{
    for (const Source source : {Source::Quotation, Source::Order}) {
        const bool fromQuote = source == Source::Quotation;
        const char *label = fromQuote ? "quotation" : "sale order";
        convert(source, kZeta);
        ASSERT_NE(invoiceOpened, 0) << label;
        // Finds the source by its type alone, which works because each round starts with no
        // documents and stores only one source.
        const qint64 stored =
            count("SELECT TranNo FROM Transactions WHERE TranType = ?", {fromQuote ? TranTypeQuotation : TranTypeSaleOrder});
        // The two kinds of source keep their invoice mark in different columns, so the column name
        // is put into the query while the number stays a bound value.
        const QString mark = QStringLiteral("SELECT %1 FROM Transactions WHERE TranNo = ?")
                                 .arg(fromQuote ? QStringLiteral("Text11") : QStringLiteral("Text10"));
        const QString question =
            QStringLiteral("This %1 was converted into invoice 1. Make another invoice from it?").arg(label);
        // Loads the stored source and changes its remarks before pressing the button, so that a
        // save made ahead of the question would leave a trace. The messages are cleared before the
        // answer is set, so the count covers this press only.
        const auto onScreen = [&](auto s, MsgResult answer) {
            s->EditingRecord();
            s->Desc->setText("Changed after the first invoice");
            boxes.clear();
            boxes.answer(answer);
            s->ConvertBttn4->click();
            s->ConvertTimerInvoiceSimple.fire();
        };
        const auto convertStoredAgain = [&](MsgResult answer) {
            // Tells the screen which stored document to load, so it is set before the screen is
            // shown and EditingRecord is called.
            session().LedgerRef = stored;
            invoiceOpened = 0;
            if (fromQuote)
                onScreen(showScreen<Quotations>(session()), answer);
            else
                onScreen(showScreen<SaleOrders>(session()), answer);
        };

        // No, Enter's answer: the source is neither saved nor converted, and keeps its mark.
        const std::string before = rowCounts();
        convertStoredAgain(MsgResult::No);
        ASSERT_EQ(boxes.count(), 1) << label;
        const ui::MsgRequest asked = boxes.shown().first();
        EXPECT_EQ(asked.text, question) << label;
        EXPECT_EQ(asked.buttons, ui::MsgButtons::YesNo) << label;
        // A stray Enter must not make a second invoice, so the default has to be No.
        EXPECT_EQ(asked.defaultButton, MsgResult::No) << label;
        EXPECT_EQ(rowCounts(), before) << label;
        EXPECT_EQ(value(mark, {stored}).toString(), "Invoice No. 1") << label;
        // The remarks are still those of the first save. The row counts could not show this, as
        // saving an existing document again need not change them.
        EXPECT_EQ(value("SELECT Desc FROM Transactions WHERE TranNo = ?", {stored}).toString(), "Rush job") << label;
        EXPECT_EQ(invoiceOpened, 0) << label;

        // Yes: the second invoice is made and the mark names it.
        convertStoredAgain(MsgResult::Yes);
        EXPECT_EQ(boxes.texts(), QStringList{question}) << label;
        EXPECT_NE(invoiceOpened, 0) << label;
        EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 32"), 2) << label;
        // The mark is replaced, not added to: it names invoice 2 alone, though invoice 1 still
        // exists.
        EXPECT_EQ(value(mark, {stored}).toString(), "Invoice No. 2") << label;
        db().exec("DELETE FROM Transactions");
    }
}

TEST_F(InvoiceConversionTest, WorkInvoicedAtTheOtherEndOfItsChainAsksBeforeAnotherInvoice)
{
    // Quotation 1 became order 1; the invoice is made at one end, Convert Invoice pressed at the other.
    for (const Source invoicedAt : {Source::Order, Source::Quotation}) {
        const bool fromOrder = invoicedAt == Source::Order;
        const char *label = fromOrder ? "invoiced from the order" : "invoiced from the quotation";
        const qint64 quote = save(quotation("1", {{"Design", "1", "100"}}));
        const orders::ConvertedDocument order = orders::convertQuotationToOrder(session().posting(), quote);
        ASSERT_FALSE(order.refusal) << label;
        // Made through the orders functions, without a screen, so only one end of the chain has
        // its own invoice when the other is tried.
        const orders::ConvertedInvoice first = fromOrder ? orders::convertSaleOrderToInvoice(session().posting(), order.tranNo)
                                                         : orders::convertQuotationToInvoice(session().posting(), quote);
        ASSERT_FALSE(first.refusal) << label;
        ASSERT_EQ(first.docNo, 1) << label;
        // The end not yet marked learns of the invoice through the other.
        EXPECT_EQ(orders::invoiceMadeFrom(session().posting(), quote, orders::InvoiceMark::Quotation),
                  std::optional<qint64>(1))
            << label;
        // Both ends are asked in both rounds, so the one that was invoiced directly is checked
        // along with the one that learns of it through the chain.
        EXPECT_EQ(orders::invoiceMadeFrom(session().posting(), order.tranNo, orders::InvoiceMark::Order),
                  std::optional<qint64>(1))
            << label;

        // Names the document on the screen where the button is pressed, which is the end that was
        // not invoiced: an invoice made from the order brings up the quotation's wording.
        const QString question = fromOrder
                                     ? QStringLiteral("This quotation was converted into invoice 1. Make another invoice from it?")
                                     : QStringLiteral("This sale order was converted into invoice 1. Make another invoice from it?");
        // Presses the button at the opposite end from the first invoice. The answer is set before
        // the click because the question comes up while the click is being handled.
        const auto pressConvertInvoice = [&](MsgResult answer) {
            boxes.clear();
            boxes.answer(answer);
            invoiceOpened = 0;
            if (fromOrder) {
                session().LedgerRef = quote;
                auto s = showScreen<Quotations>(session());
                s->EditingRecord();
                s->ConvertBttn4->click();
                s->ConvertTimerInvoiceSimple.fire();
            } else {
                session().LedgerRef = order.tranNo;
                auto s = showScreen<SaleOrders>(session());
                s->EditingRecord();
                s->D1->setText("PO-77"); // the order reference its first save on the screen asks for
                s->ConvertBttn4->click();
                s->ConvertTimerInvoiceSimple.fire();
            }
        };
        const std::string before = rowCounts();
        pressConvertInvoice(MsgResult::No);
        ASSERT_EQ(boxes.count(), 1) << label;
        EXPECT_EQ(boxes.shown().first().text, question) << label;
        EXPECT_EQ(boxes.shown().first().defaultButton, MsgResult::No) << label;
        // With No, the source open on the screen is not saved either, so the counts stay as they
        // were before the press.
        EXPECT_EQ(rowCounts(), before) << label;
        EXPECT_EQ(invoiceOpened, 0) << label;

        pressConvertInvoice(MsgResult::Yes);
        EXPECT_EQ(boxes.texts(), QStringList{question}) << label;
        EXPECT_NE(invoiceOpened, 0) << label;
        // Yes adds exactly one invoice to the first; the earlier one is neither replaced nor
        // removed.
        EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 32"), 2) << label;
        db().exec("DELETE FROM Transactions");
    }
}

TEST_F(InvoiceConversionTest, OnlyACustomersBalanceShowsBesideTheCustomer)
{
    // Zeta owes 100 and the sales account holds its credit.
    ASSERT_FALSE(orders::convertQuotationToInvoice(session().posting(), save(quotation("1", {{"Design", "1", "100"}})))
                     .refusal);
    // Reads the balance straight after the customer code is typed, with no save, so the figure
    // comes from what is already posted.
    const auto balanceFor = [&](auto screen, qint64 code) {
        typeSaleCustomer(*screen, code);
        return screen->PartyBal->text();
    };
    const auto quotationScreen = [&] { return showScreen<Quotations>(session()); };
    const auto orderScreen = [&] { return showScreen<SaleOrders>(session()); };
    EXPECT_EQ(balanceFor(quotationScreen(), kZeta), "100.00 Dr");
    EXPECT_EQ(balanceFor(orderScreen(), kZeta), "100.00 Dr");
    // The sales account does hold 100.00 in credit here, so 0.00 shows that the balance is held
    // back for an account that is no customer, and not that there was nothing to show.
    EXPECT_EQ(balanceFor(quotationScreen(), AccSales), "0.00");
    EXPECT_EQ(balanceFor(orderScreen(), AccSales), "0.00");
    // The invoice screen takes any account, and shows its balance, as it always has.
    EXPECT_EQ(balanceFor(showScreen<sales::SaleInvoicesSimple>(session()), AccSales), "100.00 Cr");
}

} // namespace
} // namespace kevra::test
