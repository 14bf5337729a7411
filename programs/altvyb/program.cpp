// Main menu and its actions over the one model of the run.
#include "program.h"

#include "console.h"
#include "entry_screens.h"
#include "file_dialog.h"
#include "graphs.h"
#include "menu.h"
#include "pc/cp866.h"
#include "pc/machine.h"
#include "results.h"

namespace altvyb {

using namespace pc::literals;

// Holds the run's one model in a function-local static and ties the menu tree to it. Menu actions
// are plain functions without arguments, so small wrappers pass Obj() on to the screen and file
// commands. Run resets the model, builds three pull-downs and the bar that points at them, sets
// the text mode and then activates the bar again and again. That loop has no exit of its own: the
// program ends through the last item of the first pull-down.
VRK& Obj() {
  static VRK obj;
  return obj;
}

namespace {

void ALoad() { Load(Obj()); }
void ASave() { Save(Obj()); }
void EXIT() {
  con().textattr(7);
  con().clrscr();
  pc::exit_program(0);
}
void InputVarUsl() { InputVariantUsloviy(Obj()); }
void InputKrit() { InputKriteriev(Obj()); }
void InputKonStr() { InputStructur(Obj()); }
void AGrafic() { Grafic(Obj()); }
void AShowRasch() { ShowRasch(Obj()); }
void ASaveToFile() { save_to_file(Obj()); }

MenuItem item(int y, std::string_view text, void (*action)()) {
  return {0, y, std::string{text}, 0, action, nullptr};
}

}  // namespace

int Run() {
  // The static outlives a call of Run, so without this a second call in the same process would
  // start with the first one's data.
  Obj() = VRK{};
  vmenu file(2, 3, 19, 7,
             {item(4, "Загрузить данные"_cp, ALoad), item(5, "Сохранить данные"_cp, ASave),
              item(6, "Выход           "_cp, EXIT)},
             7, 2);
  vmenu input(26, 3, 53, 7,
              {item(4, "Кол-во вариантов условий  "_cp, InputVarUsl),
               item(5, "Частные критерии          "_cp, InputKrit),
               item(6, "Конкурирующие альтернативы"_cp, InputKonStr)},
              7, 2);
  vmenu output(52, 3, 79, 7,
               {item(4, "Графики критериев         "_cp, AGrafic),
                item(5, "Оценка конкурирующих стр-р"_cp, AShowRasch),
                item(6, "Вывод результата в файл   "_cp, ASaveToFile)},
               7, 2);
  hmenu bar(1, 1, 80, 3,
            {{8, 2, std::string{"Файл"_cp}, 0, nullptr, &file},
             {31, 2, std::string{"Ввод  данных"_cp}, 0, nullptr, &input},
             {60, 2, std::string{"Вывод результатов"_cp}, 0, nullptr, &output}},
            7, 2);
  pc::machine().set_text_mode(3);
  for (;;) {
    con().textattr(7);
    con().clrscr();
    bar.activ_menu();
  }
}

}  // namespace altvyb
