#include "shell/admin/AdminWidgets.h"

#include "common/db/DbError.h"
#include "common/ui/MsgBox.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace kevra::admin {

namespace {
class SelectAllFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            // After the focus event, or the click that gave the focus would place the cursor.
            if (auto *edit = qobject_cast<QLineEdit *>(watched))
                QTimer::singleShot(0, edit, &QLineEdit::selectAll);
        }
        return false;
    }
};
} // namespace

void selectAllOnFocus(QLineEdit *edit)
{
    edit->installEventFilter(new SelectAllFilter(edit));
}

QLabel *heading(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont f = label->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    label->setFont(f);
    return label;
}

QPushButton *button(const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setAutoDefault(false);
    return b;
}

bool saveOrReport(const std::function<void()> &write, QWidget *parent)
{
    try {
        write();
        return true;
    } catch (const db::DbError &e) {
        ui::MsgInfo(e.message(), QStringLiteral("Cannot Save"), parent);
        return false;
    }
}

QHBoxLayout *buttonRow(std::initializer_list<QWidget *> buttons)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (QWidget *b : buttons)
        row->addWidget(b);
    return row;
}

} // namespace kevra::admin
