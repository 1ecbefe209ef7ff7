// Where every button of a window stands, as one text: compared before and after a step, it
// shows a button that moved under the user's mouse.
#pragma once

#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include <string>

namespace kevra::test {

inline std::string buttonPlaces(const QWidget *window)
{
    QStringList where;
    for (const QPushButton *b : window->findChildren<QPushButton *>()) {
        const QPoint at = b->mapTo(window, QPoint());
        where << QStringLiteral("%1 at %2,%3").arg(b->objectName()).arg(at.x()).arg(at.y());
    }
    return where.join(QStringLiteral("; ")).toStdString();
}

} // namespace kevra::test
