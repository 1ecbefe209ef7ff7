// A stored record opened on its screen and saved unchanged leaves the book as it was, byte for
// byte, so that a user who opens a record only to look at it and presses Save changes nothing:
// every master screen (the chart of accounts, customers, banks, regions, sectors, employees,
// jobs, the opening balances and a customer's opening invoices, the company, its currency and
// the financial year) and every document screen, on the stress book, with
// amounts at the books' ceiling, 999,999,999,999.99, in every box of money. A box too short for
// such an amount, a value read back as another type or rounded, or a row written anew under
// another key would change the book.
//
// What the stress book lacks is added here: a customer whose credit limit is the ceiling, an
// employee paid the largest salary, the opening balances, and one document of each type saved
// through the store its screen saves with (the stress book writes its own documents straight
// into the tables, not always as a store writes them).
//
// Every table is compared, each value as SQLite holds it (its type and its exact text). The one
// thing a save of a document may change is its edit stamp (UserEdited, TimeEdited, Version): it
// records who saved it and when, and counts the change for the other workstations.
#include "DocumentStores.h"
#include "shell/ShellFixtures.h"
#include "support/ModalDialog.h"
#include "support/StressBook.h"

#include "accounts/Employees.h"
#include "accounts/Jobs.h"
#include "accounts/ModifyAccounts.h"
#include "accounts/ModifyBanks.h"
#include "accounts/ModifyCustomers.h"
#include "accounts/Regions.h"
#include "accounts/Sectors.h"
#include "common/session/Codes.h"
#include "shell/admin/CompanyInfo.h"
#include "shell/admin/CurrencySettings.h"
#include "years/FinancialYears.h"
#include "common/ui/VoucherLineGrid.h"
#include "common/ui/VoucherLineModel.h"
#include "sales/SaleTotals.h"
#include "years/OBInvoices.h"
#include "years/OpeningInvoiceModel.h"
#include "years/OpeningBalancesAcc.h"
#include "years/OpeningHeader.h"

#include <QApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <iterator>
#include <map>

using namespace kevra;
using namespace kevra::test;

namespace {

namespace stress = kevra::test::stress;

constexpr qint64 kCeiling = stress::Ceiling;
constexpr qint64 kCash = AccCashInHand;
// The accounts and records the test adds to the stress book, at the ceiling where they hold money.
constexpr qint64 kLimitCustomer = 12001900;
const QString kLimitCustomerName = QStringLiteral("Ceiling Credit Limit Traders (Private) Ltd");
constexpr qint64 kCapital = 32001002;
constexpr qint64 kIncome = 40001003;
const QString kSalaryEmployee = QStringLiteral("Salaried Manager at the Largest Salary");
const QString kRegion = QStringLiteral("Northern Punjab and Khyber Pakhtunkhwa Region");
const QString kSubRegion = QStringLiteral("Faisalabad, Jhang and Toba Tek Singh Districts");
const QString kSector = QStringLiteral("Textile Spinning, Weaving and Garment Exports");

// Every row of every table, each value as quote() gives it and its row id first: a number stored
// as text, a rounded amount, or a row deleted and written again under a new id (a table without
// a key column of its own has one all the same) reads differently. Rows are sorted: a row's
// place in its table is no value of it.
std::map<QString, QStringList> book(db::Connection &conn)
{
    std::map<QString, QStringList> out;
    db::Recordset tables =
        conn.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    for (tables.moveFirst(); !tables.eof(); tables.moveNext()) {
        const QString table = tables.text(QStringLiteral("name"));
        db::Recordset columns = conn.query(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table));
        QStringList quoted{QStringLiteral("quote(rowid)")};
        for (columns.moveFirst(); !columns.eof(); columns.moveNext()) {
            const QString column = columns.text(QStringLiteral("name"));
            // A document's save records who saved it and when, and counts the change, so that
            // another workstation holding it open is refused rather than overwriting it.
            if (table == QLatin1String("Transactions") &&
                (column == QLatin1String("UserEdited") || column == QLatin1String("TimeEdited") ||
                 column == QLatin1String("Version")))
                continue;
            quoted << QStringLiteral("quote(\"%1\")").arg(column);
        }
        db::Recordset rows = conn.query(QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY rowid")
                                            .arg(quoted.join(QStringLiteral(" || '|' || ")), table));
        QStringList lines;
        for (rows.moveFirst(); !rows.eof(); rows.moveNext())
            lines << rows.value(0).toString();
        lines.sort();
        out[table] = lines;
    }
    return out;
}

// The rows that differ, table by table (the first few of each): rows gone, and rows new.
QString differences(const std::map<QString, QStringList> &before, const std::map<QString, QStringList> &after)
{
    QStringList out;
    for (const auto &[table, rows] : before) {
        const QStringList &now = after.at(table);
        if (rows == now)
            continue;
        out << QStringLiteral("%1: %2 rows, now %3").arg(table).arg(rows.size()).arg(now.size());
        QStringList gone, added;
        std::set_difference(rows.begin(), rows.end(), now.begin(), now.end(), std::back_inserter(gone));
        std::set_difference(now.begin(), now.end(), rows.begin(), rows.end(), std::back_inserter(added));
        for (int i = 0; i < gone.size() && i < 6; ++i)
            out << QStringLiteral("  was: ") + gone[i].left(300);
        for (int i = 0; i < added.size() && i < 6; ++i)
            out << QStringLiteral("  now: ") + added[i].left(300);
    }
    return out.join(QLatin1Char('\n'));
}

payments::PostingLine posting(qint64 code, const QString &name, std::optional<Money> debit, std::optional<Money> credit)
{
    payments::PostingLine l;
    l.accCode = code;
    l.accName = name;
    l.debit = debit;
    l.credit = credit;
    l.desc = QStringLiteral("Carried at the ceiling of a single amount");
    return l;
}

// `count` item lines adding up to `total`, every other one with line details.
std::vector<sales::SaleLine> itemLines(int count, qint64 total)
{
    std::vector<sales::SaleLine> lines;
    const qint64 each = total / count;
    for (int i = 1; i <= count; ++i) {
        sales::SaleLine l;
        l.serial = i;
        l.itemName = QStringLiteral("%1. Combed cotton yarn 30s, export quality, in bags of 100 pounds").arg(i);
        l.quantity = i == count ? 1 : 2;
        l.unit = QStringLiteral("Bags");
        l.rate = Money::fromCents(i == count ? total - 2 * (each / 2) * (count - 1) : each / 2);
        l.itemValue = Money::fromProduct(l.quantity, l.rate);
        if (i % 2 == 0)
            l.productSerials = QStringLiteral("Lot %1, bales 1 to 250").arg(i);
        lines.push_back(l);
    }
    return lines;
}

class UnchangedSaveTest : public ParentTest {
protected:
    void SetUp() override
    {
        ParentTest::SetUp();
        db::Connection &conn = parent->session.Kevraconn;
        stress::fillStressBook(conn);
        addExtremes(conn);
        parent->session.RequestAccountListReload();
        parent->session.AccTimer.fire();
        parent->show();
        QApplication::setActiveWindow(parent.get());
        QCoreApplication::processEvents();
    }

    db::Connection &conn() { return parent->session.Kevraconn; }
    QString name(qint64 code)
    {
        return conn().scalar(QStringLiteral("SELECT AccName FROM AccLevel3 WHERE AccCode = ?"), {code}).toString();
    }

    // What the stress book leaves out, added here: a customer whose credit limit is the ceiling, an
    // employee paid the largest salary, the year's opening balances with a customer's opening
    // invoice at the ceiling, and one document of each type the stress book has none of, saved
    // through the store its screen saves with.
    void addExtremes(db::Connection &c)
    {
        c.insert(QStringLiteral("AccLevel3"),
                 {"AccCode", "AccName", "Level1ID", "Level2ID", "Contact", "Address", "CreditLimit", "CreditTerms",
                  "EmpID"},
                 {kLimitCustomer, kLimitCustomerName, 120, 12001, stress::EmployeeName, stress::BankName, kCeiling,
                  QStringLiteral("Cash against documents"), stress::Employee});
        c.insert(QStringLiteral("AccLevel3"), {"AccCode", "AccName", "Level1ID", "Level2ID"},
                 {kCapital, QStringLiteral("Owner's Capital Account of the Proprietor"), 320, 32001});
        c.insert(QStringLiteral("AccLevel3"), {"AccCode", "AccName", "Level1ID", "Level2ID"},
                 {kIncome, QStringLiteral("Rent Received from the Warehouse"), 400, 40001});
        c.insert(QStringLiteral("Employees"), {"EmpName", "Designation", "Salary", "DateofBirth", "DateJoin"},
                 {kSalaryEmployee, QStringLiteral("General Manager"), QStringLiteral("999,999,999,999.99"),
                  QStringLiteral("1980-02-29"), QStringLiteral("2026-07-01")});
        const qint64 region = c.insert(QStringLiteral("Regions1"), {"Region1Name"}, {kRegion});
        c.insert(QStringLiteral("Regions2"), {"Region2Name", "Region1ID"}, {kSubRegion, region});
        c.insert(QStringLiteral("bizsectors"), {"SectorName"}, {kSector});
        parent->session.AccListRst.load(c);

        const DocumentStores stores(parent->session.posting());
        if (!years::findOpeningHeader(c, 1))
            years::insertOpeningHeader(c, 1, QDate(2026, 7, 1), 1, QDateTime(QDate(2026, 7, 1), QTime(9, 0)));
        // The customer's opening line is its opening invoices' total, which their save writes.
        stores.openingBalances({posting(kCapital, name(kCapital), std::nullopt, Money::fromCents(kCeiling))},
                               kLimitCustomer, kLimitCustomerName,
                               {years::OpeningInvoice{900, QDate(2026, 6, 30), Money::fromCents(kCeiling)}});

        payments::VoucherInput voucher;
        voucher.docNo = QStringLiteral("1");
        voucher.date = QDate(2026, 8, 3);
        voucher.desc = QStringLiteral("Paid and received at the ceiling of a single amount");
        voucher.empId = stress::Employee;
        voucher.accountCode = kCash;
        voucher.accountName = name(kCash);
        voucher.lines = {posting(stress::Expense, stress::ExpenseName, Money::fromCents(kCeiling), std::nullopt)};
        stores.voucher(payments::CashPaymentKind(), voucher);

        payments::VoucherInput journal = voucher;
        journal.accountCode = 0;
        journal.accountName.clear();
        journal.lines = {posting(stress::Bank, stress::BankName, Money::fromCents(kCeiling), std::nullopt),
                         posting(kCapital, name(kCapital), std::nullopt, Money::fromCents(kCeiling))};
        stores.voucher(payments::GeneralJournalKind(), journal);

        // A bank receipt from the customer of the ceiling's credit limit: an allocation to its
        // opening invoice and an advance at the ceiling; and a petty bank receipt at the ceiling.
        receipts::AllocationRow row;
        row.docNo = 900;
        row.invoiceDate = QStringLiteral("2026-06-30");
        row.partyCode = kLimitCustomer;
        row.totPayment = Money::fromCents(kCeiling - 200000);
        row.whTax = Money::fromCents(100000);
        row.discount = Money::fromCents(50000);
        receipts::recalcPayment(row);
        receipts::ReceiptInput receipt;
        receipt.voucher = voucher;
        receipt.voucher.accountCode = stress::Bank;
        receipt.voucher.accountName = stress::BankName;
        receipt.voucher.chequeNo = QStringLiteral("CHQ-0000987654321");
        receipt.voucher.chequeDate = QStringLiteral("03/08/2026");
        receipt.voucher.lines.clear();
        receipt.mode = receipts::ReceiptMode::Customer;
        receipt.chequeBank = stress::BankName;
        receipt.partyCodeText = QString::number(kLimitCustomer);
        receipt.partyName = kLimitCustomerName;
        receipt.allocations = {row};
        receipt.allocations.resize(receipts::AllocationGridCapacity);
        receipt.advance = Money::fromCents(123456);
        stores.receipt(receipts::BankReceiptKind(), receipt);
        receipts::ReceiptInput advance = receipt;
        advance.voucher.docNo = QStringLiteral("3");
        advance.allocations = std::vector<receipts::AllocationRow>(receipts::AllocationGridCapacity);
        advance.advance = Money::fromCents(kCeiling);
        stores.receipt(receipts::BankReceiptKind(), advance);
        receipts::ReceiptInput petty;
        petty.voucher = receipt.voucher;
        petty.voucher.docNo = QStringLiteral("2");
        petty.voucher.lines = {posting(kIncome, name(kIncome), std::nullopt, Money::fromCents(kCeiling))};
        petty.mode = receipts::ReceiptMode::Petty;
        petty.chequeBank = stress::BankName;
        stores.receipt(receipts::BankReceiptKind(), petty);

        // Sale documents of the sixth customer (no credit limit): a 45-line invoice of
        // 999,999,999,999.00 with a discount and an amount received, the same cancelled, a credit
        // note against its invoice 6, a 45-line sale order and a quotation.
        const qint64 customer = stress::FirstCustomer + 5;
        // The stress book gives every customer the largest limit; these documents at the ceiling
        // would put this one past it, and the limit's question would then come on every save.
        conn().exec(QStringLiteral("UPDATE AccLevel3 SET CreditLimit = 0 WHERE AccCode = ?"), {customer});
        sales::SaleDocumentInput invoice;
        invoice.docNo = QStringLiteral("1001");
        invoice.date = QDate(2026, 8, 20);
        invoice.terms = QStringLiteral("Payment within 30 days of delivery");
        invoice.desc = voucher.desc;
        invoice.d1 = QStringLiteral("PO-7781/2026/NORTH");
        invoice.d1Date = QStringLiteral("28/07/2026");
        invoice.d2 = QStringLiteral("DC-1123/2026");
        invoice.d2Date = QStringLiteral("29/07/2026");
        invoice.incomeCode = QString::number(AccSales);
        invoice.incomeName = name(AccSales);
        invoice.partyCode = QString::number(customer);
        invoice.partyName = name(customer);
        invoice.partyAddress = stress::BankName;
        invoice.partyTel = QStringLiteral("+92-300-0000000-1234");
        invoice.jobId = 1;
        invoice.empId = stress::Employee;
        invoice.lines = itemLines(stress::LongDocumentLines, kCeiling - 99);
        Money gross;
        for (const sales::SaleLine &l : invoice.lines)
            gross += l.itemValue;
        invoice.setTotals(sales::computeSaleTotals(gross, QStringLiteral("1234"), QStringLiteral("5000.50"), false));
        stores.saleInvoice(invoice);
        sales::SaleDocumentInput cancelled = invoice;
        cancelled.docNo = QStringLiteral("1002");
        cancelled.cancel = true;
        stores.saleInvoice(cancelled);

        sales::SaleDocumentInput note = invoice;
        note.docNo = QStringLiteral("1");
        note.d1 = QStringLiteral("6");
        note.d1Date = QStringLiteral("2026-07-06");
        note.d2.clear();
        note.d2Date.clear();
        note.incomeCode = QString::number(AccSaleReturns);
        note.incomeName = name(AccSaleReturns);
        note.lines = itemLines(1, 987654321000);
        note.setTotals(sales::computeSaleTotals(note.lines[0].itemValue, QStringLiteral("999.99"),
                                                QStringLiteral("1000"), false));
        stores.creditNote(note);

        sales::SaleDocumentInput order = invoice;
        order.docNo = QStringLiteral("2");
        order.setTotals(sales::computeSaleTotals(gross, QStringLiteral("0"), QStringLiteral("0"), false));
        stores.saleOrder(order);
        orders::QuotationInput quotation;
        static_cast<sales::SaleDocumentInput &>(quotation) = order;
        quotation.docNo = QStringLiteral("1");
        quotation.d1 = QStringLiteral("Enquiry 77 of 20-08-2026");
        quotation.contact = stress::EmployeeName;
        quotation.conditions = QStringLiteral("Prices firm for 30 days");
        stores.quotation(quotation);

        // A 45-line bank payment at the ceiling; a customer and a petty cash receipt.
        payments::VoucherInput bank = voucher;
        bank.docNo = QStringLiteral("4");
        bank.accountCode = stress::Bank;
        bank.accountName = stress::BankName;
        bank.chequeNo = QStringLiteral("CHQ-0000987654321");
        bank.chequeDate = QStringLiteral("03/08/2026");
        bank.lines.clear();
        for (int i = 0; i < stress::LongDocumentLines; ++i)
            bank.lines.push_back(posting(stress::Expense, stress::ExpenseName,
                                         Money::fromCents(kCeiling / stress::LongDocumentLines), std::nullopt));
        stores.voucher(payments::BankPaymentKind(), bank);
        receipts::AllocationRow paid;
        paid.docNo = 6;
        paid.invoiceDate = QStringLiteral("2026-07-06");
        paid.partyCode = customer;
        paid.totPayment = Money::fromCents(98765432100);
        paid.advAdj = Money::fromCents(100);
        receipts::recalcPayment(paid);
        receipts::ReceiptInput cash = receipt;
        cash.voucher.docNo = QStringLiteral("100");
        cash.voucher.accountCode = kCash;
        cash.voucher.accountName = name(kCash);
        cash.voucher.chequeNo.clear();
        cash.voucher.chequeDate.clear();
        cash.chequeBank.clear();
        cash.partyCodeText = QString::number(customer);
        cash.partyName = name(customer);
        cash.allocations = {paid};
        cash.allocations.resize(receipts::AllocationGridCapacity);
        cash.advance = Money::fromCents(kCeiling - 98765432100);
        stores.receipt(receipts::CashReceiptKind(), cash);
        receipts::ReceiptInput pettyCash = petty;
        pettyCash.voucher = cash.voucher;
        pettyCash.voucher.docNo = QStringLiteral("101");
        pettyCash.voucher.lines = petty.voucher.lines;
        pettyCash.chequeBank.clear();
        stores.receipt(receipts::CashReceiptKind(), pettyCash);
    }

    // Snapshots the book, runs `save` (the record opened and saved unchanged), and expects no
    // message and the same book.
    void expectUnchanged(const QString &what, const std::function<void()> &save)
    {
        SCOPED_TRACE(what.toStdString());
        const auto before = book(conn());
        boxes.clear();
        save();
        QCoreApplication::processEvents();
        EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(QStringLiteral(" / ")).toStdString();
        const QString changed = differences(before, book(conn()));
        EXPECT_TRUE(changed.isEmpty()) << what.toStdString() << " saved unchanged changed the book:\n"
                                       << changed.toStdString();
        ++saved;
    }

    template <class Dialog>
    std::unique_ptr<Dialog> dialog()
    {
        auto d = std::make_unique<Dialog>(parent->session, parent.get());
        d->show();
        d->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(d.get()));
        return d;
    }

    static void choose(QListWidget *list, const QString &text)
    {
        const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << text.toStdString() << " not in " << list->objectName().toStdString();
        list->setCurrentItem(found.first());
        QCoreApplication::processEvents();
    }
    static void click(QPushButton *button)
    {
        ASSERT_TRUE(button->isEnabled()) << button->text().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // A document opened on its screen as the day book opens it, then saved with Ctrl+S.
    void saveDocument(int type, qint64 docNo)
    {
        const qint64 tranNo =
            conn()
                .scalar(QStringLiteral("SELECT TranNo FROM Transactions WHERE TranType = ? AND DocNo = ? AND FYID = 1"),
                        {type, docNo})
                .toLongLong();
        ASSERT_NE(tranNo, 0) << type << "/" << docNo;
        expectUnchanged(QStringLiteral("document %1 of type %2").arg(docNo).arg(type), [&] {
            parent->OpenVoucherByTranType(type, tranNo);
            QCoreApplication::processEvents();
            QMdiSubWindow *sub = parent->mdiArea()->activeSubWindow();
            ASSERT_NE(sub, nullptr);
            QWidget *screen = sub->widget();
            QApplication::setActiveWindow(parent.get());
            QWidget *focus = screen->focusWidget() ? screen->focusWidget() : screen;
            focus->setFocus();
            QCoreApplication::processEvents();
            QTest::keyClick(focus, Qt::Key_S, Qt::ControlModifier);
            QCoreApplication::processEvents();
            sub->close();
            processDeferredDeletes();
        });
    }

    int saved = 0;
};

TEST_F(UnchangedSaveTest, EveryMasterScreenSavedUnchangedLeavesTheBookAsItWas)
{
    {
        auto d = dialog<accounts::ModifyCustomers>();
        for (const QString &customer : {kLimitCustomerName, stress::Customer40, stress::LongCustomerName}) {
            expectUnchanged(QStringLiteral("customer ") + customer, [&] {
                choose(d->L3List, customer);
                click(d->SaveBttn3);
            });
        }
        expectUnchanged(QStringLiteral("customer type"), [&] { click(d->SaveBttn2); });
    }
    {
        auto d = dialog<accounts::ModifyBanks>();
        expectUnchanged(QStringLiteral("bank"), [&] {
            choose(d->L3List, stress::BankName);
            click(d->SaveBttn3);
        });
        expectUnchanged(QStringLiteral("bank account type"), [&] { click(d->SaveBttn2); });
    }
    {
        auto d = dialog<accounts::ModifyAccounts>();
        expectUnchanged(QStringLiteral("main account type"), [&] {
            choose(d->L1List, QStringLiteral("Operating Expenses"));
            click(d->SaveBttn);
        });
        expectUnchanged(QStringLiteral("sub account type"), [&] {
            choose(d->L2List, QStringLiteral("Selling Expenses"));
            click(d->SaveBttn2);
        });
        expectUnchanged(QStringLiteral("account"), [&] {
            choose(d->L3List, stress::ExpenseName);
            click(d->SaveBttn3);
        });
        // A customer and a bank saved from the chart keep what only their own screens show.
        const struct {
            QString type, subType, account;
        } details[] = {{QStringLiteral("Customers"), stress::SubTypeName, kLimitCustomerName},
                       {QStringLiteral("Bank"), stress::BankSubTypeName, stress::BankName}};
        for (const auto &a : details) {
            expectUnchanged(QStringLiteral("account ") + a.account, [&] {
                choose(d->L1List, a.type);
                choose(d->L2List, a.subType);
                choose(d->L3List, a.account);
                click(d->SaveBttn3);
            });
        }
    }
    {
        auto d = dialog<accounts::Regions>();
        choose(d->L1List, kRegion);
        choose(d->L2List, kSubRegion);
        expectUnchanged(QStringLiteral("region"), [&] { click(d->SaveBttn); });
        expectUnchanged(QStringLiteral("sub region"), [&] { click(d->SaveBttn2); });
    }
    {
        auto d = dialog<accounts::Sectors>();
        choose(d->LocList, kSector);
        expectUnchanged(QStringLiteral("sector"), [&] { click(d->SaveBttn); });
    }
    {
        auto d = dialog<accounts::Employees>();
        for (const QString &employee : {stress::EmployeeName, kSalaryEmployee}) {
            expectUnchanged(QStringLiteral("employee ") + employee, [&] {
                choose(d->EmpList, employee);
                click(d->SaveBttn);
            });
        }
    }
    {
        auto d = dialog<accounts::Jobs>();
        expectUnchanged(QStringLiteral("job"), [&] {
            d->Grid->setFocus();
            d->Grid->selectRow(0);
            QCoreApplication::processEvents();
            click(d->SaveBttn);
        });
    }
    {
        parent->MenuItem_Click(MenuGroup::Maintain, 20);
        QCoreApplication::processEvents();
        auto *s = qobject_cast<years::OpeningBalancesAcc *>(parent->childScreen(QStringLiteral("OpeningBalancesAcc")));
        ASSERT_NE(s, nullptr);
        int row = -1;
        for (int r = 0; r < s->Lines->rowCount(); ++r) {
            if (s->Lines->accCode(r) == kCapital) {
                EXPECT_EQ(s->Lines->text(r, 4), "999999999999.99");
            }
            if (s->Lines->accCode(r) == kLimitCustomer)
                row = r;
        }
        ASSERT_GE(row, 0);
        EXPECT_EQ(s->Lines->text(row, 3), "999999999999.99");
        expectUnchanged(QStringLiteral("opening balances"), [&] { click(s->SaveBttn); });
        // The customer's opening invoices, in their dialog.
        expectUnchanged(QStringLiteral("opening invoices"), [&] {
            s->Grid->setCurrentIndex(s->Lines->index(row, 0));
            EXPECT_TRUE(workOnModal<years::OBInvoices>([&] { click(s->PInvoices); }, [&](years::OBInvoices *d) {
                EXPECT_EQ(d->Invoices->index(0, 2).data().toString().remove(QLatin1Char(',')), "999999999999.99");
                d->SaveBttn->click();
                if (d->isVisible())
                    d->reject();
            }));
        });
        s->parentWidget()->close();
        processDeferredDeletes();
    }
    // The company's details and its currency, and the financial year.
    {
        auto d = dialog<CompanyInfo>();
        expectUnchanged(QStringLiteral("company"), [&] { click(d->SaveBttn); });
    }
    {
        auto d = dialog<CurrencySettings>();
        expectUnchanged(QStringLiteral("currency"), [&] { click(d->SaveBttn); });
    }
    {
        auto d = dialog<years::FinancialYears>();
        expectUnchanged(QStringLiteral("financial year"), [&] { click(d->SaveBttn); });
    }
    EXPECT_EQ(saved, 22);
}

TEST_F(UnchangedSaveTest, EveryDocumentScreenSavedUnchangedLeavesTheBookAsItWas)
{
    // The documents written through their stores (the stress book writes its own straight into
    // the tables, not always as a store writes them: no amount in words, totals not brought to
    // whole units, a receipt's customer where its cash account goes).
    const std::pair<int, qint64> documents[] = {
        {TranTypeSaleInvoice, 1001},   {TranTypeSaleInvoice, 1002}, {TranTypeSaleReturn, 1},
        {TranTypeSaleOrder, 2},        {TranTypeQuotation, 1},      {TranTypeCashPayment, 1},
        {TranTypeBankPayment, 4},      {TranTypeGeneralJournal, 1}, {TranTypeBankReceipt, 1},
        {TranTypeBankReceipt, 2},      {TranTypeBankReceipt, 3},    {TranTypeCashReceipt, 100},
        {TranTypeCashReceipt, 101},
    };
    for (const auto &[type, docNo] : documents)
        saveDocument(type, docNo);
    EXPECT_EQ(saved, int(std::size(documents)));
}

} // namespace
