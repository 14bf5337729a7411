// Fuzz target of the editor: the bytes up to the first NUL are a file just
// read, the rest a session of keys and commands (each byte an action, some
// followed by their argument bytes). After every action the editor must
// draw, and its line table must be the one a fresh read of its text gives.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "framework/constants.h"
#include "framework/editor.h"
#include "framework/group.h"
#include "framework/scroll_bar.h"
#include "pc/machine.h"

namespace {

using namespace fw;

// The session's bytes; the dialog hook takes its answers from them too.
struct Input {
  const uint8_t* at;
  const uint8_t* end;
  bool empty() const { return at == end; }
  uint8_t next() { return empty() ? 0 : *at++; }
};
Input input;

uint16_t answer(int dialog, void* info) {
  switch (dialog) {
    case edFind:
    case edReplace: {
      // A find text of up to 3 bytes, a replacement of up to 3, the options.
      auto text = [](char* to) {
        int n = input.next() % 4;
        for (int i = 0; i < n; ++i) to[i] = static_cast<char>(input.next());
        to[n] = 0;
      };
      if (dialog == edFind) {
        auto* rec = static_cast<TFindDialogRec*>(info);
        text(rec->find);
        rec->options = input.next() & 0x0F;
      } else {
        auto* rec = static_cast<TReplaceDialogRec*>(info);
        text(rec->find);
        text(rec->replace);
        rec->options = input.next() & 0x0F;
      }
      return cmOK;
    }
    case edReplacePrompt: {
      uint8_t a = input.next() % 3;
      return a == 0 ? cmYes : a == 1 ? cmNo : cmCancel;
    }
    default:
      return cmCancel;
  }
}

const uint16_t kKeys[] = {kbLeft,     kbRight,   kbUp,       kbDown,     kbHome,
                          kbEnd,      kbPgUp,    kbPgDn,     kbCtrlLeft, kbCtrlRight,
                          kbCtrlHome, kbCtrlEnd, kbCtrlPgUp, kbCtrlPgDn, kbIns,
                          kbDel,      kbBack,    kbEnter,    kbTab,      0x1519};
const uint16_t kCommands[] = {cmCut,   cmCopy, cmPaste,   cmUndo,
                              cmClear, cmFind, cmReplace, cmSearchAgain};
constexpr int kKeyCount = sizeof kKeys / sizeof kKeys[0];
constexpr int kCommandCount = sizeof kCommands / sizeof kCommands[0];
// Actions past the keys and commands: type a byte, resize, scroll.
constexpr int kActions = kKeyCount + kCommandCount + 3;

void check(const TEditor& e) {
  const EditBuffer& b = e.buffer;
  if (b.cursor() > b.size() || b.anchor() > b.size() || b.lineCount() < 1) std::abort();
  EditBuffer fresh;
  fresh.setText(b.text());
  if (fresh.lineCount() != b.lineCount()) std::abort();
  for (std::size_t i = 0; i < b.lineCount(); ++i)
    if (fresh.lineStart(i) != b.lineStart(i) || fresh.lineEnd(i) != b.lineEnd(i)) std::abort();
  if (e.delta.x < 0 || e.delta.y < 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static pc::Machine machine("editor-fuzz");
  pc::set_machine(&machine);
  const uint8_t* nul = static_cast<const uint8_t*>(std::memchr(data, 0, size));
  const uint8_t* textEnd = nul ? nul : data + size;
  input = {nul ? nul + 1 : data + size, data + size};

  auto* root = new TGroup(TRect(0, 0, 40, 12));
  root->state |= sfExposed | sfSelected | sfFocused | sfActive;
  auto* h = new TScrollBar(TRect(14, 9, 25, 10));
  auto* v = new TScrollBar(TRect(25, 1, 26, 9));
  auto* ind = new TIndicator(TRect(1, 9, 13, 10));
  auto* clip = new TEditor(TRect(0, 0, 1, 1), nullptr, nullptr, nullptr);
  auto* editor = new TEditor(TRect(1, 1, 25, 9), h, v, ind);
  root->insert(h);
  root->insert(v);
  root->insert(ind);
  root->insert(clip);
  root->insert(editor);
  TEditor::clipboard = clip;
  TEditor::editorDialog = answer;
  TEditor::findStr.clear();
  TEditor::replaceStr.clear();
  editor->setBufferText(
      std::string(reinterpret_cast<const char*>(data), static_cast<std::size_t>(textEnd - data)));
  root->drawView();
  check(*editor);

  for (int steps = 0; !input.empty() && steps < 64; ++steps) {
    uint8_t b = input.next();
    int action = (b & 0x7F) % kActions;
    TEvent ev;
    if (action < kKeyCount) {
      ev.what = evKeyDown;
      ev.keyDown.keyCode = kKeys[action];
      ev.keyDown.charCode = static_cast<uint8_t>(kKeys[action] & 0xFF);
      ev.keyDown.scanCode = static_cast<uint8_t>(kKeys[action] >> 8);
      ev.keyDown.controlKeyState = (b & 0x80) ? pc::kLeftShift : 0;
      editor->handleEvent(ev);
    } else if (action < kKeyCount + kCommandCount) {
      ev.what = evCommand;
      ev.message.command = kCommands[action - kKeyCount];
      editor->handleEvent(ev);
    } else if (action == kKeyCount + kCommandCount) {
      uint8_t c = input.next();
      ev.what = evKeyDown;
      ev.keyDown.charCode = c;
      ev.keyDown.scanCode = 0x10;
      ev.keyDown.keyCode = static_cast<uint16_t>(0x1000 | c);
      editor->handleEvent(ev);
    } else if (action == kKeyCount + kCommandCount + 1) {
      // The window resized, from one cell up to the group (a small editor
      // draws fast, and a page behaves the same at any size).
      int w = 1 + input.next() % 38, hgt = 1 + input.next() % 10;
      editor->changeBounds(TRect(1, 1, 1 + w, 1 + hgt));
    } else {
      // A scroll bar moved by the mouse.
      TScrollBar* bar = (b & 0x80) ? h : v;
      bar->setValue(input.next() * 4);
    }
    check(*editor);
  }
  root->drawView();
  TEditor::clipboard = nullptr;
  TEditor::editorDialog = defEditorDialog;
  delete root;
  pc::set_machine(nullptr);
  return 0;
}
