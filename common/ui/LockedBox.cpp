#include "common/ui/LockedBox.h"

#include <QLineEdit>

namespace kevra::ui {

void LockBox(QLineEdit *box)
{
    box->setReadOnly(true);
    QObject::connect(box, &QLineEdit::textChanged, box, [box] {
        if (box->isReadOnly())
            box->setCursorPosition(0);
    });
}

} // namespace kevra::ui
