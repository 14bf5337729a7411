// Keeps the program library non-empty until its sources arrive.
namespace kvordesk {
int placeholder_unused() { return 0; }
}  // namespace kvordesk
