/*
 * Defines the notices and the black background screen that the rest of the program shares as
 * single instances.
 */
#include "shell/global_screens.h"

ChainedNoticeBox g_good_morning_notice("Good morning!");
NoticeBox g_no_room_notice("You have no room left to carry that.");
NoticeBox g_no_money_notice("You don't have enough to pay for it.");
NoticeBox g_not_your_money_notice("I don't believe all this is your money!");
BackgroundScreen g_background_screen;
