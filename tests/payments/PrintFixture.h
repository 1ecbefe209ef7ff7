// Documents of every voucher type written straight into the tables (money in cents), a login
// record with a company, a currency whose name has an apostrophe, and the print-outs' pages
// caught by the preview hook instead of a preview window.
#pragma once

#include "common/report/Layout.h"
#include "common/report/Preview.h"
#include "support/Fixtures.h"

#include <optional>
#include <vector>

namespace kevra::test {

struct StoredHeader {
    int type = 28;
    qint64 docNo = 1;
    QString date = QStringLiteral("2026-07-01");
    QString nature;
    QString desc;
    QString d1, d1Date;
    QString text1, text2, text3, text4, text8;
    qint64 discount = 0, additionalTax = 0, carriage = 0, trAmount = 0, received = 0;
    QString wordsAmt;
    bool cancel = false;
    int fyid = 1;
};

struct StoredPosting {
    qint64 accCode = 0;
    QString accName;
    QString desc;
    std::optional<qint64> debit, credit; // cents; nothing is Null
};

class PrintTest : public SessionTest {
protected:
    void SetUp() override;
    void TearDown() override;

    qint64 store(const StoredHeader &header, const std::vector<StoredPosting> &postings = {});

    // The one preview shown since the last call (fails the test when there were none or more).
    report::Layout onlyPreview();
    // The texts of a named control on the first page ("" when it was not placed).
    static QString textOf(const report::Layout &layout, const QString &name);

    std::vector<report::Layout> previews;

private:
    report::PreviewHook m_previous;
};

} // namespace kevra::test
