/*
 * Sets the wait cursor when made and restores it when destroyed.
 */
#include "ui/BusyCursor.h"

#include <QApplication>

BusyCursor::BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

BusyCursor::~BusyCursor() { QApplication::restoreOverrideCursor(); }
