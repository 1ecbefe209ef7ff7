// Report: the definition of a printed report or document, the way the report designer held it:
// sections (report header and footer, page header and footer, a group header and footer per
// outer level of the data, and the detail), each holding labels, fields bound to a column with a
// format, sums, lines, boxes and images, all placed in twips within their section.
//
// A print-out builds its Report once, then at initialise sets captions and the Visible, Height
// and Top of its controls by name (control("PrintByLbl").text = ...), hands over its rows
// (setData) and shows it (ShowReport in Preview.h). Labels may hold "%p" (page number), "%P"
// (number of pages) and "%d" (date of printing).
//
//     Report r(QStringLiteral("Chart of Accounts"));
//     r.reportHeader.height = 700;
//     r.reportHeader.label("RptLbl", 0, 0, 9780, 400, "Chart of Accounts").size(14).bold();
//     Section &main = r.group(0).header;          // one per main type
//     main.height = 300;
//     main.field("Text3", "typeid", 0, 0, 1200, 285).bold();
//     r.detail.height = 285;                       // one per account
//     r.detail.field("Text6", "acccode", 0, 0, 1200, 285);
//     r.detail.field("Amt", "Balance", 7920, 0, 1860, 285).money().format("#,##0.00").right();
//     r.pageFooter.height = 400;
//     r.pageFooter.label("Label10", 0, 100, 3000, 285, "Page  %p  of  %P");
//     r.setData(ReportData(types).relate(accounts, "typeid", "level1id"));
#pragma once

#include "common/report/ReportData.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <deque>
#include <functional>

namespace kevra::report {

enum class Align { Left, Center, Right };

// One control of a section. Members are public so that a report's initialise can set them like
// the designer's properties; the setters chain for building.
struct Item {
    enum class Kind { Label, Field, Sum, Line, Box, Image };

    Kind kind = Kind::Label;
    QString name;   // the control's name, for control() at initialise
    QString text;   // a label's caption
    QString column; // the bound column of a field or sum
    QString fmt;    // display format of a field or sum (common/text Format)
    // An amount: a field's or sum's column holds cents, shown and summed as exact Money; any
    // amount control, a label too, must be wide enough for the largest amount in its format.
    bool isMoney = false;
    // A sum over many documents, a running balance or a heading's balance: not bound by one
    // amount's ceiling, its control holds 15 integer digits (999,999,999,999,999.99).
    bool isTotal = false;
    int left = 0, top = 0, width = 0, height = 0; // twips within the section
    bool visible = true;
    double pointSize = 9;
    bool isBold = false, isItalic = false, isUnderline = false;
    Align alignment = Align::Left;
    bool wrap = false;         // several lines within the control's height
    // Grows downwards to the height its text needs at its width (wrapped, long words broken);
    // what lies below it in its section moves down and the section grows with it.
    bool grow = false;
    int lineWidth = 15;        // lines and box borders, twips
    QColor fill;               // boxes: invalid = not filled
    bool border = true;        // boxes
    QImage image;

    Item &size(double points) { pointSize = points; return *this; }
    Item &bold(bool on = true) { isBold = on; return *this; }
    Item &italic(bool on = true) { isItalic = on; return *this; }
    Item &underline(bool on = true) { isUnderline = on; return *this; }
    Item &right() { alignment = Align::Right; return *this; }
    Item &center() { alignment = Align::Center; return *this; }
    Item &format(const QString &f) { fmt = f; return *this; }
    Item &money(bool on = true) { isMoney = on; return *this; }
    Item &total(bool on = true) { isTotal = on; isMoney = isMoney || on; return *this; }
    Item &wrapped(bool on = true) { wrap = on; return *this; }
    Item &grows(bool on = true) { grow = on; wrap = wrap || on; return *this; }
    Item &filled(const QColor &c, bool withBorder = true) { fill = c; border = withBorder; return *this; }
    Item &hidden() { visible = false; return *this; }
};

// A band of the page. A section keeps its height unless a control in it grows; a hidden
// control leaves its place empty unless the report moves the controls below it (as the
// print-outs that collapse lines do).
struct Section {
    QString name;
    int height = 0;
    bool visible = true;
    bool pageBreakAfter = false; // the next band starts on a new page
    // A group header printed again under the page header of every page its group runs on to,
    // so a document continued on a new page still shows its title, number and column heads.
    bool repeatOnEachPage = false;
    std::deque<Item> items;      // a deque keeps references valid while items are added

    Item &label(const QString &name, int left, int top, int width, int height,
                const QString &caption = QString());
    Item &field(const QString &name, const QString &column, int left, int top, int width,
                int height);
    // The sum of a column over the detail rows the section closes (a group footer: the rows
    // of its group; the report footer: all rows).
    Item &sum(const QString &name, const QString &column, int left, int top, int width,
              int height);
    Item &line(const QString &name, int left, int top, int width, int height = 0);
    Item &box(const QString &name, int left, int top, int width, int height);
    Item &image(const QString &name, const QImage &picture, int left, int top, int width,
                int height);
    // The company's name, CoName: it may be 100 characters long, so on every print-out it
    // wraps at its width and grows, pushing down what lies under it, rather than being cut.
    Item &companyName(int left, int top, int width, int height, const QString &name = QString());
    // A line of the company's address, telephones or e-mail under its name: typed at up to 255
    // characters, it follows the name's rule.
    Item &companyLine(const QString &name, int left, int top, int width, int height);

    Item *find(const QString &name);

private:
    Item &add(Item::Kind kind, const QString &name, int left, int top, int width, int height);
};

struct Group {
    Section header, footer;
};

struct PageSetup {
    int width = 11906, height = 16838; // A4 portrait, twips
    int leftMargin = 1060, rightMargin = 1060, topMargin = 720, bottomMargin = 720;
    int contentWidth() const { return width - leftMargin - rightMargin; }
};

class Report {
public:
    explicit Report(QString caption = QString());
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;
    ~Report();

    QString caption;         // the preview window's title
    bool maximised = false;  // the preview opens maximised
    PageSetup page;
    QString dateFormat = QStringLiteral("dd-MM-yyyy"); // how "%d" prints

    Section reportHeader, pageHeader, detail, pageFooter, reportFooter;
    // The header and footer of an outer data level (0 = the top rows); made on first use.
    Group &group(int level);
    int groupCount() const { return int(m_groups.size()); }
    const Group &groupAt(int level) const { return m_groups.at(size_t(level)); }

    // A control by name in any section; throws std::out_of_range naming it when there is none.
    Item &control(const QString &name);
    Section *section(const QString &name);

    void setData(ReportData data) { m_data = std::move(data); }
    const ReportData &data() const { return m_data; }

    // Run when the report ends (after its preview closes): releases the rows it was handed,
    // then calls onTerminate, where a print-out closes what it took over from the caller.
    void terminate();
    std::function<void()> onTerminate;

private:
    std::deque<Group> m_groups;
    ReportData m_data;
    bool m_terminated = false;
};

} // namespace kevra::report
