/*
 * Counts paint events reaching a widget through an event filter, letting each through.
 */
#pragma once
#include <QEvent>
#include <QObject>

// Counts the paints of a widget.
class Paints : public QObject {
public:
    explicit Paints(QObject* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        // Returning false keeps the widget painting normally.
        return false;
    }
};
