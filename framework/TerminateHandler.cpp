// What ends the program when an exception escapes every handler, as one that leaves InitInstance
// does once the process entry has unwound the stack: an immediate exit with the code that abort
// ends with. The runtime's own handler prints the exception's type to a console this program
// lacks and then aborts, which in a GUI program shows the runtime's "abnormal program termination"
// box; replacing it ends the run without any window and leaves out the name demangler and the
// formatted output that message links in, a third of the program's code.
#include <cstdlib>
#include <exception>

namespace {

constexpr int ABORT_EXIT_CODE = 3;

} // namespace

// The runtime's default handler, which std::terminate calls unless another one has been set.
void __gnu_cxx::__verbose_terminate_handler()
{
    std::_Exit(ABORT_EXIT_CODE);
}
