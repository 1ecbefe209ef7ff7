// TotalsStrip: the row of totals boxes under a read-only grid. Each box stays under the column
// it sums: as wide as the column, moved with it when the grid scrolls sideways or a column is
// resized, and the column widens to show the box's total whole (a sum of many documents runs
// past the largest amount one document may hold). The caption sits left of the first box.
#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

class QLabel;
class QLineEdit;
class QTableView;

namespace kevra::ui {

class TotalsStrip : public QWidget {
    Q_OBJECT
public:
    TotalsStrip(QTableView *grid, const QString &caption, QWidget *parent = nullptr);
    // A read-only, right-aligned box kept under a grid column, or under a run of columns up to
    // lastColumn (an amount and its side).
    QLineEdit *addBox(const QString &name, int column, int lastColumn = -1);
    QLabel *Caption() const { return m_caption; }
    void relayout();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointer<QTableView> m_grid;
    QLabel *m_caption = nullptr;
    struct Box {
        QLineEdit *box;
        int first;
        int last;
    };
    std::vector<Box> m_boxes;
    bool m_laying = false;
};

// The width a read-only box needs to show a text whole: the text, the frame and the edit's own
// side margins.
int boxWidthFor(const QLineEdit *box, const QString &text);

} // namespace kevra::ui
