// The framed dialogs of the kit programs' main loops: the exit question, the
// data-loss warning and the notice box. Answers are whole keys: an extended
// key is never taken for "Y" or "N".
#pragma once

#include <string_view>

namespace kit {

// "Вы хотите закончить работу (Y/N) ?": on Y/y clears the screen and ends the
// program with status 0; otherwise returns (N/n, and Esc where the profile
// takes it).
void ConfirmExit();

// "ВНИМАНИЕ! Все данные текущей задачи будут ПОТЕРЯНЫ!": true on Y/y (start
// the new task), false on N/n/Esc (keep the data).
bool ConfirmDataLoss();

// A notice `text` (padded by the caller) at (13,13) framed by (19,11)-(60,15),
// then the key wait.
void ShowNotice(std::string_view text);

// Reads whole keys until one is in the profile's answer set; returns its
// character upper-cased ('Y', 'N', or 27 for Esc).
char ReadAnswer();

}  // namespace kit
