// The book the amount-entry tests type and paste into: the clock on 15 September 2026, a bank,
// the customer Delta Traders, a rent income and the owner's capital, and Delta's invoice 1 owed
// in full, so that a receipt has an invoice to allocate to and a credit note one to go against.
#pragma once

#include "support/Fixtures.h"

#include "common/ui/Platform.h"
#include "years/OpeningHeader.h"

#include <QApplication>
#include <QWidget>

#include <memory>

namespace kevra::test {

class DeltaInvoiceTest : public SessionTest {
protected:
    static constexpr qint64 kBank = 11001001;
    static constexpr qint64 kCustomer = 12001002;
    static constexpr qint64 kRent = 40001003;
    static constexpr qint64 kCapital = 32001002;

    // Invoice 1's amount, in cents.
    explicit DeltaInvoiceTest(qint64 invoiceCents) : m_invoiceCents(invoiceCents) {}

    void SetUp() override
    {
        SessionTest::SetUp();
        ui::PlatformHooks hooks;
        hooks.now = [] { return QDateTime(QDate(2026, 9, 15), QTime(10, 30, 0)); };
        ui::setPlatformHooks(hooks);
        session().CurrencyName = QStringLiteral("Rupees");
        db().exec("INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (11001, 'Banks', 110)");
        addAccount(kBank, "City Bank", 110, 11001);
        addAccount(kCustomer, "Delta Traders", 120, 12001);
        addAccount(kRent, "Rent Received", 400, 40001);
        addAccount(kCapital, "Owner's Capital", 320, 32001);
        session().AccListRst.load(db());
        if (!years::findOpeningHeader(db(), 1))
            years::insertOpeningHeader(db(), 1, QDate(2026, 7, 1), 1, QDateTime(QDate(2026, 9, 15), QTime(10, 30)));
        const qint64 invoice =
            db().insert("Transactions", {"DocNo", "DocNo2", "TranDate", "TranType", "PartyCode", "TrAmount", "FYID"},
                        {1, 1, "2026-08-01", 32, kCustomer, m_invoiceCents, 1});
        db().insert("SubTransactions", {"TranNo", "AccCode", "AccName", "Debit"},
                    {invoice, kCustomer, "Delta Traders", m_invoiceCents});
        db().insert("SubTransactions", {"TranNo", "AccCode", "AccName", "Credit"},
                    {invoice, 40001001, "Sales", m_invoiceCents});
        db().insert("AgingDr",
                    {"TranNo", "DocNo", "DocNo2", "TranDate", "TranDate2", "PartyCode", "TranType", "TrAmount", "FYID"},
                    {invoice, 1, 1, "2026-08-01", "2026-08-01", kCustomer, 32, m_invoiceCents, 1});
    }
    void TearDown() override
    {
        // A cell left open by a refused save stores what it holds while its screen still lives.
        if (QWidget *focus = QApplication::focusWidget())
            focus->clearFocus();
        screen.reset();
        ui::setPlatformHooks({});
        SessionTest::TearDown();
    }

    // An account of the chart (the account list is not reloaded).
    void addAccount(qint64 code, const char *name, int level1, int level2)
    {
        db().exec("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (?, ?, ?, ?)",
                  {code, name, level1, level2});
    }

    // Makes a screen on the session, shows it and keeps it as the test's screen.
    template <class Screen>
    Screen &show()
    {
        auto s = std::make_unique<Screen>(session());
        Screen &shown = *s;
        s->show();
        activate(s.get());
        screen = std::move(s);
        return shown;
    }
    // Makes the screen just shown the active window, as far as the test needs it to be.
    virtual void activate(QWidget *shown) = 0;

    // The screen the test shows.
    std::unique_ptr<QWidget> screen;

private:
    qint64 m_invoiceCents;
};

} // namespace kevra::test
