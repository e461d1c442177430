# Opens the built executable named on the command line with pefile, an independent reader of the
# PE format, and finds its resources by type, number and language.
import sys
import unittest

import pefile

RT_ICON = 3
RT_DIALOG = 5
RT_STRING = 6
RT_GROUP_ICON = 14
RT_VERSION = 16
RT_MANIFEST = 24
LANG_ENGLISH_US = 1033

ARGUMENTS = {}


def main(*names):
    """Takes the named command-line arguments in order, then runs the calling file's test cases."""
    for name in names:
        ARGUMENTS[name] = sys.argv.pop(1)
    unittest.main(verbosity=2)


def open_executable():
    return pefile.PE(ARGUMENTS["executable"])


def _resources(pe):
    """Every resource as ((type, number, language), its data entry), in the order of the directory."""
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        for name in kind.directory.entries:
            for language in name.directory.entries:
                yield (kind.id, name.id, language.id), language.data.struct


def resource_inventory(pe):
    """Every resource as (type, number, language)."""
    return [entry for entry, _ in _resources(pe)]


def resources_of_kind(pe, kind):
    """The resources of one type as (type, number, language)."""
    return [entry for entry in resource_inventory(pe) if entry[0] == kind]


def resource_data(pe, kind, number, language=LANG_ENGLISH_US):
    """The bytes of one resource; KeyError when the executable lacks it."""
    for entry, data_entry in _resources(pe):
        if entry == (kind, number, language):
            return pe.get_data(data_entry.OffsetToData, data_entry.Size)
    raise KeyError((kind, number, language))
