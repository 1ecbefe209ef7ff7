#include "sales/SalePrintParts.h"

#include "common/db/Money.h"
#include "common/session/Session.h"
#include "common/text/Format.h"

#include <QImage>

namespace kevra::sales::printparts {

using report::Item;
using report::Section;

const QString kLineAmount = QStringLiteral("#,##0.00;(#,##0.00)");
const QString kTotalAmount = QStringLiteral("#,##0.00; (#,##0.00)");

namespace {
const QColor kGrey(0x80, 0x80, 0x80);
constexpr const char *kCompanyLines[] = {"CoName", "CoAdd", "CoTel", "CoEMail"};
} // namespace

Item &caption(Section &s, const char *name, int left, int top, int width, int height, const char *text)
{
    return s.label(QLatin1String(name), left, top, width, height, QString::fromLatin1(text)).italic();
}

Item &value(Section &s, const char *name, int left, int top, int width, int height)
{
    return s.label(QLatin1String(name), left, top, width, height).bold();
}

Item &greyBar(Section &s, const char *name, int left, int top, int width, int height)
{
    return s.box(QLatin1String(name), left, top, width, height).filled(kGrey, false);
}

void setUpPage(report::Report &r, int leftMargin)
{
    r.page.leftMargin = leftMargin;
    r.page.rightMargin = 500;
    r.page.topMargin = 300;
    r.page.bottomMargin = 200;
    r.reportHeader.name = QStringLiteral("Section6");
    r.pageFooter.name = QStringLiteral("Section3");
}

void addCompanyBlock(Section &s, int lineWidth)
{
    s.image(QStringLiteral("Logo"), QImage(), 0, 0, 2580, 1575);
    s.label(QStringLiteral("CoName"), 2592, 0, lineWidth, 435).size(18).bold().italic().right();
    s.label(QStringLiteral("CoAdd"), 2592, 432, lineWidth, 285).size(9.75).right();
    s.label(QStringLiteral("CoTel"), 2592, 672, lineWidth, 285).size(9.75).right();
    s.label(QStringLiteral("CoEMail"), 2592, 912, lineWidth, 285).size(9.75).right();
    greyBar(s, "HeadLine", 0, 1584, kPageWidth, 45);
}

void spreadCompanyLines(report::Report &r)
{
    for (const char *name : kCompanyLines) {
        Item &line = r.control(QLatin1String(name));
        line.left = 0;
        line.width = kPageWidth;
        line.alignment = report::Align::Center;
    }
}

void fillCompanyLines(report::Report &r, const Session &session)
{
    r.control(QStringLiteral("CoName")).text = session.BizName;
    r.control(QStringLiteral("CoAdd")).text = session.BizAdd;
    r.control(QStringLiteral("CoTel")).text = session.BizTel;
    r.control(QStringLiteral("CoEMail")).text = session.BizEMail;
}

QString totalText(const QString &boxText)
{
    const std::optional<Money> m = Money::parse(boxText);
    return m ? text::Format(*m, kTotalAmount) : QString();
}

void fillTotals(report::Report &r, const QString &discount, const QString &netTotal, const QString &received,
                const QString &balance)
{
    r.control(QStringLiteral("T1")).text = totalText(discount);
    r.control(QStringLiteral("T4")).text = totalText(netTotal);
    r.control(QStringLiteral("T5")).text = totalText(received);
    r.control(QStringLiteral("T6")).text = totalText(balance);
}

void fillTotalsCaptions(report::Report &r, const QString &symbol, const QString &gross, const QString &received)
{
    const QString gap = QStringLiteral("  ");
    r.control(QStringLiteral("TLbl")).text = gross + gap + symbol;
    r.control(QStringLiteral("TLbl1")).text = QStringLiteral("Discount") + gap + symbol;
    r.control(QStringLiteral("TLbl4")).text = QStringLiteral("Net Total") + gap + symbol;
    r.control(QStringLiteral("TLbl5")).text = received + gap + symbol;
    r.control(QStringLiteral("TLbl6")).text = QStringLiteral("Balance") + gap + symbol;
}

} // namespace kevra::sales::printparts
