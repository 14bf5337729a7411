// The speaker as the run times offer it: a tone that sounds until stopped,
// and tones of a given length. Every change lands in the machine's speaker
// log (the headless front end keeps it for tests); the terminal front end
// stays silent.
#pragma once

namespace rtl {

void sound(int hz);  // starts a tone; 0 or less is silence
void nosound();
void delay(int ms);  // presents the screen and lets the time pass
// `hz` for `ms` milliseconds, then silence.
void tone(int hz, int ms);

}  // namespace rtl
