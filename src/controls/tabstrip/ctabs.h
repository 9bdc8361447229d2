#pragma once

#include "platform/picture.h"

#include <QString>

// One tab of the tab strip. The layout writes TabLeft, TabTop and TabHeight; nothing reads
// them back. A new item has an empty caption, zeros, no picture and every flag false.
class cTabs {
public:
    QString TabCaption;
    int TabLeft = 0;
    int TabTop = 0;
    int TabWidth = 0;
    int TabHeight = 0;
    Picture TabPicture;
    bool TabEn = false;
    bool TabAutoSize = false;
    bool TabToolTip = false;

    const Picture &TabIcon() const { return TabPicture; }
    void setTabIcon(const Picture &picture) { TabPicture = picture; }
};
