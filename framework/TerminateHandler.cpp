// What ends the program when an exception escapes every handler: abort at once. The runtime's own
// handler aborts too, after a message to a console this program lacks; replacing it leaves out the
// name demangler and the formatted output that message links in, a third of the program's code.
#include <cstdlib>
#include <exception>

// The runtime's default handler, which std::terminate calls unless another one has been set.
void __gnu_cxx::__verbose_terminate_handler()
{
    std::abort();
}
