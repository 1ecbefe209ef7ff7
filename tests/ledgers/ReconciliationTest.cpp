// The balances reconcile over a generated book (GeneratedBook): for several periods of two
// years and every selection, each listed account's figures are those worked out here from the
// raw postings, opening + debits - credits = closing on every row, the two forms agree on the
// closing balances, the book's debits equal its credits, and each account's ledger ends where
// its row of the balances does. The screens' totals boxes and the print-outs' footers are the
// sums of the rows they show.
#include "GeneratedBook.h"
#include "common/report/Preview.h"
#include "common/text/Format.h"
#include "common/ui/Platform.h"
#include "ledgers/AccBalQuery.h"
#include "ledgers/AccBalances.h"
#include "ledgers/CashBalances.h"
#include "ledgers/CustomerBalances.h"
#include "ledgers/DrillDownGrid.h"
#include "ledgers/LedgerQuery.h"
#include "support/Fixtures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <map>
#include <set>

using namespace kevra;
using namespace kevra::ledgers;

namespace {

// An account's figures for a period, in cents: the six columns before formatting.
struct Figures {
    // Opening and closing are signed, debits minus credits, so a credit balance is negative.
    // Debits and credits are the period's own movement, each summed by itself.
    qint64 opening = 0, debits = 0, credits = 0, closing = 0;
    // Movement counts even when it cancels out: debits 500 and credits 500 with opening and
    // closing 0 is still listed. Only an account with all four at zero is left out.
    bool listed() const { return opening != 0 || debits != 0 || credits != 0 || closing != 0; }
    bool operator==(const Figures &) const = default;
    // Adds column by column, so a sum over accounts can be held against the totals row of a
    // report.
    Figures &operator+=(const Figures &o)
    {
        opening += o.opening;
        debits += o.debits;
        credits += o.credits;
        closing += o.closing;
        return *this;
    }
};

// GoogleTest prints a Figures through this operator when a comparison fails, also inside a map;
// without it the message would show raw bytes.
std::ostream &operator<<(std::ostream &os, const Figures &f)
{
    return os << '{' << f.opening << ", " << f.debits << ", " << f.credits << ", " << f.closing << '}';
}

// One line of a document that is not cancelled, with the year and date of the document it belongs
// to. Amounts are in cents, and a side that is null in the table is 0.
struct Posting {
    int fyid;
    QDate date;
    qint64 code, debit, credit;
};

// An account of the chart with the two group ids that the selections choose by.
struct Account {
    qint64 code, level1, level2;
};

// Both ends belong to the period. The year is kept beside the dates because postings are matched
// on it as well, not on the date alone.
struct Period {
    int fyid;
    QDate from, to;
    std::string name() const
    {
        return QStringLiteral("year %1 %2..%3").arg(fyid).arg(from.toString(Qt::ISODate), to.toString(Qt::ISODate))
            .toStdString();
    }
};

// Reads the generated book once into plain vectors and works the wanted figures out from those in
// C++, apart from the queries under test. The vectors are not refreshed, so a test that changes
// the book after SetUp would compare against old postings.
class Reconciliation : public test::SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        book = test::GenerateBook(db(), 20261217);
        ui::PlatformHooks hooks;
        // Holds the clock at ten o'clock on the last day of the first year, so whatever asks these
        // hooks for the time gets the same answer on every run.
        hooks.now = [this] { return QDateTime(book.first.end, QTime(10, 0)); };
        previousHooks = ui::setPlatformHooks(hooks);
        // Each layout sent to the preview is kept in layouts, where the print-out checks read it.
        previousPreview = report::SetPreviewHook([this](const report::Layout &l) { layouts.push_back(l); });
        session().AccListRst.load(db());

        // Cancelled documents are dropped here once, so expected() has no need to look for them. A
        // null debit or credit becomes 0 and can be added without a further check.
        db::Recordset rows = db().query(
            "SELECT t.FYID, t.TranDate, s.AccCode, IFNULL(s.Debit, 0) AS D, IFNULL(s.Credit, 0) AS C"
            " FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo WHERE t.Cancel = 0");
        for (rows.moveFirst(); !rows.eof(); rows.moveNext())
            postings.push_back({int(rows.integer("FYID")), QDate::fromString(rows.text("TranDate"), Qt::ISODate),
                                rows.value("AccCode").toLongLong(), rows.value("D").toLongLong(),
                                rows.value("C").toLongLong()});
        db::Recordset chart = db().query("SELECT AccCode, Level1ID, Level2ID FROM AccLevel3 ORDER BY AccCode");
        for (chart.moveFirst(); !chart.eof(); chart.moveNext())
            accounts.push_back({chart.value("AccCode").toLongLong(), chart.value("Level1ID").toLongLong(),
                                chart.value("Level2ID").toLongLong()});
    }
    void TearDown() override
    {
        // Both hooks hold lambdas that capture this fixture, so the former ones must be back in
        // place before it is destroyed; a later call would otherwise reach a dead object.
        report::SetPreviewHook(previousPreview);
        ui::setPlatformHooks(previousHooks);
        SessionTest::TearDown();
    }

    // Restates in plain comparisons what each selection means, so that a wrong condition in a
    // query shows up as a difference. A scope added to AccBalSelection needs its case here too, or
    // it selects nothing.
    static bool selects(const AccBalSelection &s, const Account &a)
    {
        using Scope = AccBalSelection::Scope;
        switch (s.scope) {
        // An account whose Level1ID is null or zero is outside even the widest selection.
        case Scope::All: return a.level1 > 0;
        case Scope::MainType: return a.level1 == s.typeId;
        case Scope::SubType: return a.level2 == s.level2Id;
        // Both limits belong to the range. With the lower code above the upper one no account can
        // match.
        case Scope::Range: return a.code >= s.codeFrom && a.code <= s.codeTo;
        case Scope::Customers: return a.level1 == 120;
        case Scope::CashBank: return a.level1 == 100 || a.level1 == 110;
        }
        return false;
    }

    // Every selected account's figures worked out from the raw postings (From not after To).
    std::map<qint64, Figures> expected(const Period &p, const AccBalSelection &sel) const
    {
        std::map<qint64, Figures> out;
        // Indexing the map creates a zero entry for every selected account. Accounts without
        // postings are thus present in the result, and the lookup below doubles as the test of the
        // selection.
        for (const Account &a : accounts)
            if (selects(sel, a))
                out[a.code];
        for (const Posting &x : postings) {
            auto it = out.find(x.code);
            // Skips postings of another year, of accounts not selected, and those after the To
            // date; a posting on To itself counts.
            if (x.fyid != p.fyid || it == out.end() || x.date > p.to)
                continue;
            Figures &f = it->second;
            // A posting before From goes net into the opening, one from From onwards into its own
            // column, and both into the closing. With From on the 10th, a debit of 700 on the 5th
            // and a credit of 200 on the 10th give opening 700, debits 0, credits 200, closing
            // 500.
            if (x.date < p.from) {
                f.opening += x.debit - x.credit;
            } else {
                f.debits += x.debit;
                f.credits += x.credit;
            }
            f.closing += x.debit - x.credit;
        }
        return out;
    }

    // Whole years, parts of a year and single days, in both years. The screens' test picks entries
    // 0 and 3 by position, so a new period is best added at the end.
    std::vector<Period> periods() const
    {
        const QDate s1 = book.first.start, s2 = book.second.start;
        return {
            {1, s1, book.first.end},
            {1, s1, s1.addDays(89)},
            // Ends on the day the paid-up customer is cleared; the next one runs past it.
            {1, s1.addDays(30), book.cleared[0].day},
            {1, s1.addDays(30), s1.addDays(120)},
            {1, book.cleared[0].day, book.cleared[0].day},
            {1, s1.addDays(141), book.first.end},
            {2, s2, book.second.end},
            {2, s2.addDays(10), s2.addDays(90)},
            {2, s2, s2},
        };
    }

    std::vector<AccBalSelection> selections() const
    {
        // Besides the fixed choices there is a range whose From code lies above its To code; it
        // selects no account, which covers the reports with no rows.
        std::vector<AccBalSelection> out{AccBalSelection::all(), AccBalSelection::customers(),
                                         AccBalSelection::cashBank(), AccBalSelection::range(11001001, 12002002),
                                         AccBalSelection::range(21001001, 60001009),
                                         AccBalSelection::range(60001009, 10001001)};
        // Many accounts share a group, and the sets keep one selection for each main type and each
        // sub type in the chart.
        std::set<qint64> types, subs;
        for (const Account &a : accounts) {
            types.insert(a.level1);
            subs.insert(a.level2);
        }
        for (qint64 t : types)
            out.push_back(AccBalSelection::mainType(t));
        for (qint64 s : subs)
            out.push_back(AccBalSelection::subType(s));
        return out;
    }

    static std::string selectionName(const AccBalSelection &sel)
    {
        return QStringLiteral("scope %1 type %2 sub %3 range %4-%5")
            .arg(int(sel.scope)).arg(sel.typeId).arg(sel.level2Id).arg(sel.codeFrom).arg(sel.codeTo)
            .toStdString();
    }

    // ODiff and CDiff are the signed columns, so the row compares directly with the figures from
    // expected(); OBalance and CBalance carry no sign.
    static Figures sixRow(const db::Recordset &rows, int r)
    {
        auto cents = [&](const char *c) { return Money::fromDb(rows.valueAt(r, c)).cents(); };
        return {cents("ODiff"), cents("Debits"), cents("Credits"), cents("CDiff")};
    }

    test::GeneratedBook book;
    std::vector<Posting> postings;
    std::vector<Account> accounts;
    std::vector<report::Layout> layouts;
    ui::PlatformHooks previousHooks;
    report::PreviewHook previousPreview;
};

} // namespace

// Guards the other tests: they compare whatever the book holds and would still pass on a book too
// poor to exercise anything.
TEST_F(Reconciliation, GeneratedBookCoversWhatTheChecksNeed)
{
    EXPECT_GE(book.documents, 400);
    std::set<int> types;
    db::Recordset kinds = db().query("SELECT DISTINCT TranType FROM Transactions");
    for (kinds.moveFirst(); !kinds.eof(); kinds.moveNext())
        types.insert(int(kinds.integer("TranType")));
    // The set must match exactly, so a document type that the generator gains or loses has to be
    // entered here.
    EXPECT_EQ(types, (std::set<int>{11, 28, 29, 31, 32, 35, 38, 39, 41}));
    EXPECT_GT(db().scalar("SELECT count(*) FROM Transactions WHERE Cancel <> 0").toInt(), 10);
    // Each cleared account stands at zero from its day on, having moved before.
    for (const auto &c : book.cleared) {
        // A period of one day. Being listed with a closing of 0 proves there was an opening
        // balance or movement that day, which tells a cleared account from one never used.
        const Period day{c.fyid, c.day, c.day};
        // A range from the code to itself selects the single account; at() throws, and so fails
        // the test, if the chart lacks it.
        const Figures f = expected(day, AccBalSelection::range(c.account, c.account)).at(c.account);
        EXPECT_TRUE(f.listed()) << c.account;
        EXPECT_EQ(f.closing, 0) << c.account;
    }
}

TEST_F(Reconciliation, BalancesAgreeWithThePostingsForEveryPeriodAndSelection)
{
    for (const Period &p : periods()) {
        SCOPED_TRACE(p.name());
        const AccBalPeriod period{p.fyid, p.from, p.to};
        for (const AccBalSelection &sel : selections()) {
            SCOPED_TRACE(selectionName(sel));
            const std::map<qint64, Figures> want = expected(p, sel);
            const db::Recordset six = sixColumnBalances(db(), period, sel);
            const db::Recordset two = twoColumnBalances(db(), period, sel);

            // The six-column rows: exactly the accounts with a figure, each as worked out.
            std::map<qint64, Figures> listed;
            Figures sums;
            for (int r = 0; r < six.recordCount(); ++r) {
                const Figures f = sixRow(six, r);
                const qint64 code = six.valueAt(r, "AccCode").toLongLong();
                listed[code] = f;
                EXPECT_EQ(f.opening + f.debits - f.credits, f.closing) << code;
                // The shown balance is the amount without its sign and the status names the side:
                // an opening of -250 reads 250 and Credit. Zero counts as Debit.
                EXPECT_EQ(Money::fromDb(six.valueAt(r, "OBalance")).cents(), std::abs(f.opening)) << code;
                EXPECT_EQ(six.valueAt(r, "OStatus").toString(), f.opening < 0 ? "Credit" : "Debit") << code;
                EXPECT_EQ(Money::fromDb(six.valueAt(r, "CBalance")).cents(), std::abs(f.closing)) << code;
                EXPECT_EQ(six.valueAt(r, "CStatus").toString(), f.closing < 0 ? "Credit" : "Debit") << code;
                sums += f;
            }
            // expected() also holds the accounts that stayed at zero, which the report leaves out,
            // so they are removed before the maps are compared. Equality then fails on a missing
            // row, a surplus row or a wrong figure alike.
            std::map<qint64, Figures> wanted;
            for (const auto &[code, f] : want)
                if (f.listed())
                    wanted[code] = f;
            EXPECT_EQ(listed, wanted);
            // The report's own totals must equal the signed sum of its rows, so debit and credit
            // balances offset each other in the opening and closing columns.
            const SixColumnTotals totals = sumSixColumns(six);
            EXPECT_EQ((Figures{totals.odiff.cents(), totals.debits.cents(), totals.credits.cents(),
                               totals.cdiff.cents()}),
                      sums);

            // Every account with a posting in the period is listed.
            for (const Posting &x : postings)
                if (x.fyid == p.fyid && x.date >= p.from && x.date <= p.to && want.count(x.code)
                    && (x.debit != 0 || x.credit != 0)) {
                    // Tested on the single postings rather than on sums, so an account whose
                    // debits and credits of the period cancel out must still have a row.
                    EXPECT_TRUE(listed.count(x.code)) << x.code;
                }

            // The two-column rows: the accounts not at zero on the To date, closing as in the six.
            Money twoDebits, twoCredits;
            std::set<qint64> twoCodes;
            for (int r = 0; r < two.recordCount(); ++r) {
                const qint64 code = two.valueAt(r, "AccCode").toLongLong();
                twoCodes.insert(code);
                const qint64 diff = Money::fromDb(two.valueAt(r, "Diff")).cents();
                EXPECT_NE(diff, 0) << code;
                // An account absent from the six-column rows counts as 0 here. As diff was just
                // found not to be 0, a row that only the two-column form has fails.
                EXPECT_EQ(listed.count(code) ? listed[code].closing : 0, diff) << code;
                // Exactly one of the two columns is filled: a diff of 300 leaves Credits null, and
                // -300 leaves Debits null.
                EXPECT_EQ(two.valueAt(r, "Debits").isNull(), diff < 0) << code;
                EXPECT_EQ(two.valueAt(r, "Credits").isNull(), diff >= 0) << code;
                twoDebits += Money::fromDb(two.valueAt(r, "Debits"));
                twoCredits += Money::fromDb(two.valueAt(r, "Credits"));
            }
            // The other direction: an account that closes at zero must be missing from the
            // two-column rows, and any other listed account must be there.
            for (const auto &[code, f] : listed)
                EXPECT_EQ(twoCodes.count(code) == 1, f.closing != 0) << code;
            EXPECT_EQ(sumTwoColumns(two).debits, twoDebits);
            EXPECT_EQ(sumTwoColumns(two).credits, twoCredits);

            // Only the whole chart has to balance; customers alone, say, may well end on one side.
            // The checks above have already run for every selection.
            if (sel.scope != AccBalSelection::Scope::All)
                continue;
            // The whole book balances.
            EXPECT_EQ(sums.opening, 0);
            EXPECT_EQ(sums.closing, 0);
            EXPECT_EQ(sums.debits, sums.credits);
            EXPECT_EQ(twoDebits, twoCredits);
            // Each account's ledger opens and ends where its row of the balances does.
            for (const Account &a : accounts) {
                // The ledger gets the same year and dates. An account without a row in the
                // balances is expected to have a ledger of four zeros.
                const LedgerResult ledger = LoadAccountLedger(db(), {a.code, p.fyid, true, p.from, p.to});
                const Figures row = listed.count(a.code) ? listed[a.code] : Figures{};
                EXPECT_EQ((Figures{ledger.opening.cents(), ledger.totalDr.cents(), ledger.totalCr.cents(),
                                   ledger.closing.cents()}),
                          row)
                    << a.code;
            }
        }
    }
}

TEST_F(Reconciliation, BothFormsFromOnePassAreTheRowsOfTheTwoQueries)
{
    // The periods of the other checks, and one whose From lies after its To: the six-column
    // pass then reads postings beyond To, which the two-column rows must not count.
    std::vector<Period> all = periods();
    // These two periods can be used here because the two forms are compared with the single
    // queries; expected() requires From not to be after To.
    all.push_back({1, book.first.start.addDays(120), book.first.start.addDays(30)});
    all.push_back({1, book.cleared[0].day.addDays(1), book.cleared[0].day});
    // An ASSERT inside the lambda returns from the lambda only, so a mismatch in columns or row
    // count skips the cell comparison but lets the other cases run.
    const auto same = [](const db::Recordset &got, const db::Recordset &want) {
        ASSERT_EQ(got.columns(), want.columns());
        ASSERT_EQ(got.recordCount(), want.recordCount());
        for (int r = 0; r < want.recordCount(); ++r)
            for (int c = 0; c < want.columns().size(); ++c)
                EXPECT_EQ(got.valueAt(r, c), want.valueAt(r, c))
                    << "row " << r << " " << want.columns()[c].toStdString();
    };
    // Counted over all cases and checked at the end, since comparing empty results with each other
    // would prove nothing.
    int twoRows = 0, sixOnly = 0;
    for (const Period &p : all) {
        SCOPED_TRACE(p.name());
        const AccBalPeriod period{p.fyid, p.from, p.to};
        for (const AccBalSelection &sel : selections()) {
            SCOPED_TRACE(selectionName(sel));
            const AccBalForms forms = bothBalanceForms(db(), period, sel);
            const db::Recordset two = twoColumnBalances(db(), period, sel);
            same(forms.six, sixColumnBalances(db(), period, sel));
            same(forms.two, two);
            // The totals made as the rows were read are the rows' sums.
            const SixColumnTotals six = sumSixColumns(forms.six);
            EXPECT_EQ(forms.sixTotals.odiff.cents(), six.odiff.cents());
            EXPECT_EQ(forms.sixTotals.debits.cents(), six.debits.cents());
            EXPECT_EQ(forms.sixTotals.credits.cents(), six.credits.cents());
            EXPECT_EQ(forms.sixTotals.cdiff.cents(), six.cdiff.cents());
            EXPECT_EQ(forms.twoTotals.debits.cents(), sumTwoColumns(two).debits.cents());
            EXPECT_EQ(forms.twoTotals.credits.cents(), sumTwoColumns(two).credits.cents());
            twoRows += two.recordCount();
            sixOnly += forms.six.recordCount() - two.recordCount();
        }
    }
    // The cases hold rows of both kinds: accounts at zero on To listed in the six columns only.
    EXPECT_GT(twoRows, 0);
    EXPECT_GT(sixOnly, 0);
}

TEST_F(Reconciliation, ScreensAndPrintOutsTotalTheRowsTheyShow)
{
    // The choice is written twice, as clicks and entries on the screen and as the selection given
    // to expected(). The two must be kept in step by hand.
    struct Option {
        const char *name;
        std::function<void(AccBalances &)> choose;
        AccBalSelection sel;
    };
    const std::vector<Option> options{
        {"all accounts", [](AccBalances &s) { s.AllOpt->click(); }, AccBalSelection::all()},
        {"main type",
         [](AccBalances &s) {
             s.SelectOpt->click();
             s.Acc->setEditText("Customers (Current Assets)");
         },
         AccBalSelection::mainType(120)},
        {"sub type",
         [](AccBalances &s) {
             s.SelectOpt->click();
             s.Acc->setEditText("Suppliers (Current Liabilities)");
             s.SubTypeOpt->click();
             s.SubList->setEditText("Local Suppliers");
         },
         AccBalSelection::subType(21001)},
        {"range",
         [](AccBalances &s) {
             s.RangeOpt->click();
             s.CodeFrom->setText("11001001");
             s.CodeTo->setText("21001003");
         },
         AccBalSelection::range(11001001, 21001003)},
    };
    // The whole first year, and a span starting 30 days into it, so that postings before From can
    // make up an opening.
    const std::vector<Period> shown{periods()[0], periods()[3]};
    for (const Period &p : shown) {
        for (const Option &o : options) {
            SCOPED_TRACE(p.name() + " " + o.name);
            Figures sums;
            Money twoDebits, twoCredits;
            QStringList codes;
            // The map runs through the accounts in ascending code order, so codes also sets the
            // order in which the print-out must list them.
            for (const auto &[code, f] : expected(p, o.sel)) {
                if (!f.listed())
                    continue;
                codes << QString::number(code);
                // The closing goes whole to one side of the two-column totals: -400 adds 400 to
                // twoCredits. A closing of 0 falls to the debit side and changes nothing.
                sums += f;
                (f.closing >= 0 ? twoDebits : twoCredits) += Money::fromCents(std::abs(f.closing));
            }
            AccBalances screen(session());
            screen.BalDt[0]->setDate(p.from);
            screen.BalDt[1]->setDate(p.to);
            o.choose(screen);
            screen.TrialOpt[0]->click();
            screen.ViewBttn->click();
            ASSERT_EQ(screen.DetailGrid->gridModel()->rowCount(), codes.size());
            EXPECT_EQ(screen.OpenBalance->text(), balanceTotalText(Money::fromCents(sums.opening)));
            EXPECT_EQ(screen.TotalDr->text(), totalText(Money::fromCents(sums.debits)));
            EXPECT_EQ(screen.TotalCr->text(), totalText(Money::fromCents(sums.credits)));
            EXPECT_EQ(screen.CloseBalance->text(), balanceTotalText(Money::fromCents(sums.closing)));
            // No second View click comes before this, so the one made with the first form chosen
            // must have filled the two-column totals too.
            EXPECT_EQ(screen.TDr->text(), totalText(twoDebits));
            EXPECT_EQ(screen.TCr->text(), totalText(twoCredits));

            // Emptied so that positions 0 and 1 below are this option's print-outs, first form and
            // second form.
            layouts.clear();
            screen.PrintBttn->click();
            screen.TrialOpt[1]->click();
            screen.PrintBttn->click();
            // Must be an ASSERT, as the lines below index both layouts.
            ASSERT_EQ(layouts.size(), 2u);
            // A name can occur on several pages; each later item overwrites the earlier, so the
            // text of the last one is returned. A name that never occurs gives an empty text.
            auto last = [](const report::Layout &l, const QString &name) {
                QString text;
                for (const report::Page &page : l.pages)
                    for (const report::PlacedItem &i : page.items)
                        if (i.name == name)
                            text = i.text;
                return text;
            };
            QStringList printed;
            for (const report::Page &page : layouts[0].pages)
                for (const report::PlacedItem &i : page.items)
                    if (i.name == "Text1")
                        printed << i.text;
            EXPECT_EQ(printed, codes);
            // The first form prints its debit and credit totals without thousands separators, the
            // second groups them: 1234.50 against 1,234.50. Each is therefore checked with its own
            // pattern.
            const QString plain = QStringLiteral("0.00;(0.00)");
            EXPECT_EQ(last(layouts[0], "OBLbl"), balanceTotalText(Money::fromCents(sums.opening)));
            EXPECT_EQ(last(layouts[0], "Function1"), text::Format(Money::fromCents(sums.debits), plain));
            EXPECT_EQ(last(layouts[0], "Function2"), text::Format(Money::fromCents(sums.credits), plain));
            EXPECT_EQ(last(layouts[0], "CBLbl"), balanceTotalText(Money::fromCents(sums.closing)));
            const QString grouped = QStringLiteral("#,##0.00;(#,##0.00)");
            EXPECT_EQ(last(layouts[1], "Function1"), text::Format(twoDebits, grouped));
            EXPECT_EQ(last(layouts[1], "Function2"), text::Format(twoCredits, grouped));
        }
    }

    // The customers' and the cash and bank balances screens add up the same way.
    const Period &p = shown[1];
    CustomerBalances customers(session());
    CashBalances cash(session());
    // Both screens are handled through their common base. The pointers refer to the local objects
    // above, which outlive the loop.
    const std::vector<std::pair<AccBalFrame *, AccBalSelection>> frames{{&customers, AccBalSelection::customers()},
                                                                         {&cash, AccBalSelection::cashBank()}};
    for (const auto &[frame, sel] : frames) {
        SCOPED_TRACE(frame->windowTitle().toStdString());
        Figures sums;
        int listed = 0;
        for (const auto &[code, f] : expected(p, sel)) {
            // Accounts that are not listed have four zeros, so adding them to sums does no harm
            // and only the row count needs the check.
            listed += f.listed() ? 1 : 0;
            sums += f;
        }
        frame->BalDt[0]->setDate(p.from);
        frame->BalDt[1]->setDate(p.to);
        frame->ViewBttn->click();
        EXPECT_EQ(frame->DetailGrid->gridModel()->rowCount(), listed);
        EXPECT_EQ(frame->OpenBalance->text(), balanceTotalText(Money::fromCents(sums.opening)));
        EXPECT_EQ(frame->TotalDr->text(), totalText(Money::fromCents(sums.debits)));
        EXPECT_EQ(frame->TotalCr->text(), totalText(Money::fromCents(sums.credits)));
        EXPECT_EQ(frame->CloseBalance->text(), balanceTotalText(Money::fromCents(sums.closing)));
    }
}
