// A logged-in session on a small book for the balance reports: cash, bank, two customers
// (one managed by an employee of the "Sales" department in a region of its own), a supplier,
// rent, capital and sales, with the year's opening balances, a few documents, one cancelled
// document and one document of another year. The figures the tests expect are worked out
// beside each document in BalancesFixture.cpp.
#pragma once

#include "common/report/Preview.h"
#include "common/ui/Platform.h"
#include "support/Fixtures.h"

#include <QDate>
#include <QStringList>
#include <optional>
#include <ostream>

// Readable lists of texts in failure messages.
inline void PrintTo(const QStringList &list, std::ostream *os)
{
    *os << '{' << list.join(QStringLiteral(", ")).toStdString() << '}';
}

namespace kevra::test {

inline constexpr qint64 kCash = 10001001;
inline constexpr qint64 kBank = 11001001;
inline constexpr qint64 kAlpha = 12001002;
inline constexpr qint64 kBeta = 12001003;
inline constexpr qint64 kGamma = 12002001;
inline constexpr qint64 kCapital = 32001001;
inline constexpr qint64 kSales = 40001001;
inline constexpr qint64 kRent = 60001001;
inline constexpr qint64 kSupplier = 21001001;

struct Posting {
    qint64 code;
    std::optional<qint64> debit;  // cents
    std::optional<qint64> credit; // cents
    QString desc = {};
};

class BalancesTest : public SessionTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Logs in as an operator (every right allowed) with the hand-overs recorded.
    void loginOperator(int userId);
    // Posts a document with its lines (the opening-balance document: type 11, its lines go
    // onto the shipped header); returns its TranNo.
    qint64 post(int type, int docNo, const QString &date, const std::vector<Posting> &lines, bool cancel = false,
                int fyid = 1);
    qint64 obTranNo = 0;
    qint64 salesEmp = 0;
    qint64 northRegion = 0, northSub = 0, retailSector = 0;
    // Today is 2026-12-31 within the year unless a test moves it.
    QDate today{2026, 12, 31};
    // Previews are laid out here instead of shown; hand-overs are recorded (the ledger's after
    // right 240, as the main window checks it).
    std::vector<report::Layout> layouts;
    QStringList ledgersOpened;
    QList<QPair<int, qint64>> vouchersOpened;

private:
    void installHandOvers();
    ui::PlatformHooks m_previousHooks;
    report::PreviewHook m_previousPreview;
};

// The texts of a page's placed items of a name, in placing order.
inline QStringList placedTexts(const report::Page &p, const QString &name)
{
    QStringList out;
    for (const report::PlacedItem &i : p.items)
        if (i.name == name)
            out << i.text;
    return out;
}

// The same over every page, for any of several names.
inline QStringList placedTexts(const report::Layout &l, const QStringList &names)
{
    QStringList out;
    for (const report::Page &p : l.pages)
        for (const report::PlacedItem &i : p.items)
            if (names.contains(i.name))
                out << i.text;
    return out;
}

inline QDate d(const char *iso) { return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate); }

} // namespace kevra::test
