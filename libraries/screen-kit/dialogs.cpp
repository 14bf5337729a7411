// The exit question, the data-loss warning and the notice box.
#include "screen-kit/dialogs.h"

#include "pc/cp866.h"
#include "pc/machine.h"
#include "screen-kit/console.h"
#include "screen-kit/profile.h"
#include "screen-kit/screen.h"

namespace kit {
using namespace pc::literals;

// Asks the yes/no questions and shows notices, writing text at fixed places and then framing it.
// Both questions hide the cursor, take their answer from ReadAnswer and show the cursor again;
// ReadAnswer loops until a key is accepted and records each key it reads, accepted or not.
char ReadAnswer() {
  for (;;) {
    pc::Key k = ReadKey();
    SetLastKey(k);
    switch (k.ch) {
      case 'Y':
      case 'y':
        return 'Y';
      case 'N':
      case 'n':
        return 'N';
      case 27:
        if (profile().esc_answers) return 27;
        break;
      default:
        break;
    }
  }
}

void ConfirmExit() {
  ShowCursor(false);
  SetNormal();
  SetLastKey(pc::Key{' ', 0});
  GotoXY(13, 13);
  Write("           Вы хотите закончить работу (Y/N) ?         "_cp);
  // Framed after the text: the text's leading blanks run from column 13 and would overwrite the
  // frame's left side at column 19.
  DrawBox(19, 11, 60, 15);
  GotoXY(14, 24);
  Write(std::string(52, ' '));
  char answer = ReadAnswer();
  ShowCursor(true);
  if (answer == 'Y') {
    ClrScr();
    pc::exit_program(0);
  }
}

bool ConfirmDataLoss() {
  for (int i = 0; i < 3; ++i) ClickTone();
  ShowCursor(false);
  SetNormal();
  SetLastKey(pc::Key{' ', 0});
  GotoXY(13, 13);
  Write("  ВНИМАНИЕ! Все данные текущей задачи будут ПОТЕРЯНЫ!"_cp);
  GotoXY(13, 14);
  Write("  Продолжить (Y/N)? "_cp);
  DrawBox(10, 12, 70, 15);
  char answer = ReadAnswer();
  ShowCursor(true);
  // Esc comes back as 27, which is not 'Y', so it counts as a refusal.
  return answer == 'Y';
}

void ShowNotice(std::string_view text) {
  SetNormal();
  GotoXY(13, 13);
  Write(text);
  DrawBox(19, 11, 60, 15);
  GotoXY(14, 24);
  Write(std::string(52, ' '));
  SetNormal();
  WaitAnyKey();
}

}  // namespace kit
