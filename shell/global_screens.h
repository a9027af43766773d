#pragma once
// Screens built before main and reused for the whole run by the world and
// the shops.

#include "shell/notice_box.h"
#include "shell/timed_screen.h"

// Shown on waking up; the rest outcome sets its follow-up before showing it.
extern ChainedNoticeBox g_good_morning_notice;
// The shop's refusals.
extern NoticeBox g_no_room_notice;
extern NoticeBox g_no_money_notice;
extern NoticeBox g_not_your_money_notice;
// The black scene of the fades to black.
extern BackgroundScreen g_background_screen;
