/*
 * Lets print tests run on a session with a fixed company, user and currency, with previews
 * collected in a list. store() writes a header and its postings straight into the tables, without
 * the posting code, and returns the TranNo to print by. After printing, onlyPreview() takes the
 * layout out of the list and textOf() reads its first page.
 */
#include "PrintFixture.h"

#include "common/report/Painter.h"

#include <QDir>

namespace kevra::test {

void PrintTest::SetUp()
{
    SessionTest::SetUp();
    session().BizName = QStringLiteral("Kevra Traders");
    session().BizAdd = QStringLiteral("12 Mall Road, Lahore");
    session().BizTel = QStringLiteral("Tel: 042-555-0101");
    session().CurrencyName = QStringLiteral("Dinar's");
    session().CurrencySymbol = QStringLiteral("Rs");
    session().UName = QStringLiteral("Amina");
    m_previous = report::SetPreviewHook([this](const report::Layout &l) {
        previews.push_back(l);
        // KEVRA_PRINT_PDF_DIR keeps every print-out as a PDF file, to look at by eye.
        const QString folder = qEnvironmentVariable("KEVRA_PRINT_PDF_DIR");
        if (!folder.isEmpty()) {
            // Static, so numbering continues across the tests of one run and their files do not
            // overwrite each other; a new run starts again at printout-1.pdf.
            static int made = 0;
            report::WritePdf(l, QDir(folder).filePath(QStringLiteral("printout-%1.pdf").arg(++made)));
        }
    });
}

void PrintTest::TearDown()
{
    // The hook captures this object, so it must not stay installed after the test.
    report::SetPreviewHook(m_previous);
    SessionTest::TearDown();
}

qint64 PrintTest::store(const StoredHeader &h, const std::vector<StoredPosting> &postings)
{
    const qint64 tranNo = db().insert(
        "Transactions",
        {"DocNo", "DocNo2", "TranDate", "Nature", "Desc", "TranType", "D1", "D1Date", "Text1", "Text2",
         "Text3", "Text4", "Text8", "Discount", "AdditionalTax", "Carriage", "TrAmount", "Received",
         "WordsAmt", "FYID", "Cancel"},
        {h.docNo, h.docNo, h.date, h.nature, h.desc, h.type, h.d1, h.d1Date, h.text1, h.text2, h.text3,
         h.text4, h.text8, h.discount, h.additionalTax, h.carriage, h.trAmount, h.received, h.wordsAmt,
         h.fyid, h.cancel ? 1 : 0});
    for (const StoredPosting &p : postings) {
        db().insert("SubTransactions", {"TranNo", "AccCode", "AccName", "Desc", "Debit", "Credit"},
                    {tranNo, p.accCode, p.accName, p.desc,
                     p.debit ? QVariant(qlonglong(*p.debit)) : QVariant(),
                     p.credit ? QVariant(qlonglong(*p.credit)) : QVariant()});
    }
    return tranNo;
}

report::Layout PrintTest::onlyPreview()
{
    EXPECT_EQ(previews.size(), 1u);
    report::Layout l = previews.empty() ? report::Layout() : previews.back();
    // Emptied even after a failed count, so the next call sees only previews made since this one.
    previews.clear();
    return l;
}

QString PrintTest::textOf(const report::Layout &layout, const QString &name)
{
    if (layout.pages.empty())
        return QString();
    const report::PlacedItem *item = layout.pages.front().find(name);
    return item ? item->text : QString();
}

} // namespace kevra::test
