// Why a task cannot be solved: the solver check's messages (code page 866).
// Indices are from 0 and print as the dialogs' labels K1, U1, A1.
#pragma once

#include <string>

namespace kvordesk {

std::string msgCountUsl();
std::string msgCountKrit();
std::string msgCountAlt();
std::string msgMethod();
std::string msgQuantumNotFinite(int crit);
std::string msgPreferenceNotFinite(int crit1, int crit2);
std::string msgProbabilityNotFinite(int cond);
std::string msgValueNotFinite(int cond, int crit, int alt);
std::string msgQuantumZero(int crit);
std::string msgPreferenceSumZero();
std::string msgMeanZero(int crit, int cond);
std::string msgNoSpread(int cond);
std::string msgOverflow();

}  // namespace kvordesk
