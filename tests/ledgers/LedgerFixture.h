// LedgerFixture: a logged-in session on a fresh database with a small book of postings written
// straight into Transactions and SubTransactions (no voucher screen in between), a fixed today
// inside the shipped year, recorded drill-down hand-overs, captured print previews, and a reader
// of the cells of a written .xlsx file.
#pragma once

#include "common/report/Layout.h"
#include "common/report/Preview.h"
#include "common/ui/Platform.h"
#include "support/Fixtures.h"

#include <QHash>
#include <QSet>
#include <QTableView>
#include <optional>
#include <vector>

namespace kevra::test {

struct PostingLine {
    qint64 acc;
    std::optional<qint64> debit;  // cents, or Null
    std::optional<qint64> credit; // cents, or Null
    QString desc = QString();
};

struct DocOptions {
    bool cancel = false;
    int fyid = 1;
    qint64 job = 0;
    QString d1 = QString();
};

// The cells of the first sheet of a workbook: shown value by address ("A1"), and which are bold
// or in blue.
struct XlsxCells {
    QHash<QString, QString> values;
    QSet<QString> bold, blue;
    QSet<QString> texts;       // cells stored as text, not as numbers
    QHash<int, double> widths; // column (0 = A) -> width
    QString at(const QString &cell) const { return values.value(cell); }
    // The cells that hold an amount as text ("12,346.00"), which a spreadsheet cannot add up.
    QStringList figuresAsText() const;
};
XlsxCells ReadXlsx(const QString &path);

// Where a totals box stands against the grid column it sums, as a user reads it: empty when it
// stands right under the column (same left edge, same width), else what is off.
QString OffItsColumn(const QWidget *box, const QTableView *grid, int column);

class LedgerTest : public SessionTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A document header alone (its postings come with addLines), so a test can give an older
    // document higher posting serials.
    qint64 header(int type, int docNo, const QString &date, const DocOptions &opt = {});
    void addLines(qint64 tranNo, const std::vector<PostingLine> &lines);
    qint64 post(int type, int docNo, const QString &date, const std::vector<PostingLine> &lines,
                const DocOptions &opt = {});
    // The shipped opening-balance header of year 1 (dated 2026-06-30).
    qint64 openingTranNo();
    void addAccount(qint64 code, const QString &name, int level1, int level2);
    // Logs in as another user, keeping the recorded hand-overs and the account list.
    void relogin(int userId);

    struct DrillCall {
        int type;
        qint64 tranNo;
    };
    std::vector<DrillCall> drills;
    QStringList ledgerRequests;
    std::vector<report::Layout> layouts;

    QDate today{2026, 12, 15};

private:
    report::PreviewHook m_previousPreview;
    ui::PlatformHooks m_previousPlatform;
};

} // namespace kevra::test
