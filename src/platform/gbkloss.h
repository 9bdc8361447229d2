#pragma once

#include <QString>
#include <QStringView>

class QWidget;

// The program's text files are GBK: a character GBK cannot hold ("™", "®", most emoji) is
// written as "?" (TextFile::encode).

// The characters of `text` that would be written as "?" (or, invisible ones, left out), each
// once, in the order they first appear. A "?" of the text itself is no loss.
QString charactersLostInGbk(QStringView text);

// Before `text` is written: when it holds characters GBK cannot hold, asks the user (Yes, No)
// whether to write it anyway, naming the characters that will become "?" or be left out. True
// when nothing is lost or the user answers Yes.
bool AcceptGbkLoss(QStringView text, QWidget *owner);
