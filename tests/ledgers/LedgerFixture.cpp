/*
 * Gives the ledger tests a logged-in session with a fixed clock, writes their postings straight
 * into the tables, and reads back exported workbooks and screen geometry. SetUp puts recording
 * hooks in place of the preview and the platform clock, then relogin adds the session handlers;
 * what the screens hand over collects in drills, ledgerRequests and layouts. TearDown puts the
 * earlier hooks back. Postings are built from header and addLines, which post joins for the usual
 * case.
 */
#include "LedgerFixture.h"

#include "common/db/Money.h"
#include "support/WorkbookParts.h"

#include <QWidget>
#include <QXmlStreamReader>

namespace kevra::test {

// Reads three parts in order of need: the sheet's cells refer by index to the shared strings and
// the styles, so both lists must be complete first.
XlsxCells ReadXlsx(const QString &path)
{
    XlsxCells out;
    QStringList shared;
    {
        QXmlStreamReader xml(WorkbookPart(path, QStringLiteral("xl/sharedStrings.xml")));
        QString current;
        bool inSi = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("si")) {
                inSi = true;
                current.clear();
            } else if (xml.isStartElement() && xml.name() == QLatin1String("t") && inSi) {
                // One string may be split into several runs, each with its own t element, so the
                // pieces are joined until si ends.
                current += xml.readElementText();
            } else if (xml.isEndElement() && xml.name() == QLatin1String("si")) {
                // Empty strings are added too, as cells refer to entries by position.
                shared << current;
                inSi = false;
            }
        }
    }
    // Style index -> (bold, blue).
    std::vector<std::pair<bool, bool>> fonts, styles;
    {
        QXmlStreamReader xml(WorkbookPart(path, QStringLiteral("xl/styles.xml")));
        // xf elements also occur outside cellXfs, but a cell's style index counts only those
        // inside it. The fonts come earlier in the part, so they are known when an xf names one.
        bool inFonts = false, inXfs = false;
        while (!xml.atEnd()) {
            xml.readNext();
            const auto name = xml.name();
            if (xml.isStartElement()) {
                if (name == QLatin1String("fonts"))
                    inFonts = true;
                else if (name == QLatin1String("cellXfs"))
                    inXfs = true;
                else if (inFonts && name == QLatin1String("font"))
                    fonts.push_back({false, false});
                else if (inFonts && name == QLatin1String("b"))
                    fonts.back().first = true;
                else if (inFonts && name == QLatin1String("color"))
                    fonts.back().second = xml.attributes().value(QLatin1String("rgb")).toString().endsWith(QLatin1String("0000FF"));
                else if (inXfs && name == QLatin1String("xf")) {
                    // A missing fontId reads as 0, the first font; an index past the list counts
                    // as neither bold nor blue.
                    const size_t font = xml.attributes().value(QLatin1String("fontId")).toUInt();
                    styles.push_back(font < fonts.size() ? fonts[font] : std::pair<bool, bool>{false, false});
                }
            } else if (xml.isEndElement()) {
                if (name == QLatin1String("fonts"))
                    inFonts = false;
                else if (name == QLatin1String("cellXfs"))
                    inXfs = false;
            }
        }
    }
    QXmlStreamReader xml(WorkbookPart(path, QStringLiteral("xl/worksheets/sheet1.xml")));
    QString cell, type;
    int style = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("col")) {
            const int min = xml.attributes().value(QLatin1String("min")).toInt();
            const int max = xml.attributes().value(QLatin1String("max")).toInt();
            // The range is 1-based and includes both ends, while the keys start at 0: min 2 and
            // max 4 fill keys 1, 2 and 3.
            for (int c = min; c <= max; ++c)
                out.widths.insert(c - 1, xml.attributes().value(QLatin1String("width")).toDouble());
        } else if (xml.isStartElement() && xml.name() == QLatin1String("c")) {
            cell = xml.attributes().value(QLatin1String("r")).toString();
            type = xml.attributes().value(QLatin1String("t")).toString();
            // A cell without a style attribute reads as 0, the first style.
            style = xml.attributes().value(QLatin1String("s")).toInt();
            if (size_t(style) < styles.size()) {
                if (styles[size_t(style)].first)
                    out.bold.insert(cell);
                if (styles[size_t(style)].second)
                    out.blue.insert(cell);
            }
        } else if (xml.isStartElement() && xml.name() == QLatin1String("v")) {
            // Address and type were kept from the enclosing c element. A cell without a v gets no
            // value, though it can still be listed as bold or blue.
            const QString v = xml.readElementText();
            const bool text = type == QLatin1String("s") || type == QLatin1String("str")
                              || type == QLatin1String("inlineStr");
            // For type s the content is an index: 3 means the fourth shared string. Other types
            // hold the value itself.
            out.values.insert(cell, type == QLatin1String("s") ? shared.value(v.toInt()) : v);
            if (text)
                out.texts.insert(cell);
        }
    }
    return out;
}

QStringList XlsxCells::figuresAsText() const
{
    QStringList out;
    for (const QString &cell : texts)
        if (Money::parse(values.value(cell).trimmed()))
            out << cell + QStringLiteral(" '") + values.value(cell) + QLatin1Char('\'');
    // A QSet has no fixed order, so sorting keeps the result the same from run to run.
    out.sort();
    return out;
}

void LedgerTest::SetUp()
{
    SessionTest::SetUp();
    ui::PlatformHooks hooks;
    // Reads today at each call, so a test that changes the field moves the clock at once.
    hooks.now = [this] { return QDateTime(today, QTime(10, 0)); };
    m_previousPlatform = ui::setPlatformHooks(hooks);
    m_previousPreview = report::SetPreviewHook([this](const report::Layout &l) { layouts.push_back(l); });
    relogin(1);
}

void LedgerTest::relogin(int userId)
{
    // Skips the login only when user 1 is wanted and already logged in.
    if (userId != 1 || session().KevraUser != 1)
        loginAs(userId);
    session().openVoucherByTranTypeHandler = [this](int type, qint64 tranNo) { drills.push_back({type, tranNo}); };
    session().openLedgerByCodeHandler = [this](const QString &code) { ledgerRequests << code; };
    session().CurrencySymbol = QStringLiteral("Rs.");
    // Loaded after the login, from the database as it stands; accounts added later need another
    // load.
    session().AccListRst.load(db());
}

void LedgerTest::TearDown()
{
    // The hooks capture this fixture, so they are taken out before it goes away.
    report::SetPreviewHook(m_previousPreview);
    ui::setPlatformHooks(m_previousPlatform);
    SessionTest::TearDown();
}

qint64 LedgerTest::header(int type, int docNo, const QString &date, const DocOptions &opt)
{
    return db().insert(QStringLiteral("Transactions"),
                       {"DocNo", "TranDate", "TranType", "FYID", "Cancel", "JobIDFrom", "D1"},
                       {docNo, date, type, opt.fyid, opt.cancel ? 1 : 0, opt.job, opt.d1});
}

void LedgerTest::addLines(qint64 tranNo, const std::vector<PostingLine> &lines)
{
    // An absent side is stored as Null and a 0 as 0, so tests can tell the two apart. Nothing
    // checks that debits equal credits, which allows one-line documents.
    for (const PostingLine &l : lines)
        db().insert(QStringLiteral("SubTransactions"), {"TranNo", "AccCode", "Desc", "Debit", "Credit"},
                    {tranNo, l.acc, l.desc, l.debit ? QVariant(*l.debit) : QVariant(),
                     l.credit ? QVariant(*l.credit) : QVariant()});
}

qint64 LedgerTest::post(int type, int docNo, const QString &date, const std::vector<PostingLine> &lines,
                        const DocOptions &opt)
{
    const qint64 tranNo = header(type, docNo, date, opt);
    addLines(tranNo, lines);
    return tranNo;
}

qint64 LedgerTest::openingTranNo()
{
    return db().scalar(QStringLiteral("SELECT TranNo FROM Transactions WHERE TranType = 11 AND FYID = 1")).toLongLong();
}

void LedgerTest::addAccount(qint64 code, const QString &name, int level1, int level2)
{
    db().exec(QStringLiteral("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (?, ?, ?, ?)"),
              {code, name, level1, level2});
    // The session holds its own account list, which would lack the new account without this
    // reload.
    session().AccListRst.load(db());
}

QString OffItsColumn(const QWidget *box, const QTableView *grid, int column)
{
    const QWidget *window = box->window();
    const int boxLeft = box->mapTo(window, QPoint()).x();
    // Box and grid may have different parents, so both edges are taken in window coordinates.
    // Column positions count from the viewport, which leaves out the grid's frame and row header.
    const int columnLeft = grid->viewport()->mapTo(window, QPoint(grid->columnViewportPosition(column), 0)).x();
    if (boxLeft == columnLeft && box->width() == grid->columnWidth(column))
        return {};
    return QStringLiteral("%1 stands at %2, %3 wide; its column at %4, %5 wide")
        .arg(box->objectName())
        .arg(boxLeft)
        .arg(box->width())
        .arg(columnLeft)
        .arg(grid->columnWidth(column));
}

} // namespace kevra::test
