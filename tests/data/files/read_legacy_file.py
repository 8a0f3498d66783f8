"""Reads a legacy project file as a plain INI reader would and checks it.

Usage: read_legacy_file.py FILE SECTION:KEYCOUNT ...

The file is decoded as Windows-1252 and parsed with configparser in strict
mode (a section or key twice is an error). The sections must be the given
ones in the given order, each with the given number of keys. Every number
outside [Varnel] (a value starting with a digit, "." or "-", lists split at
",") must read with float() and must not start with "0." or "-0.".
"""
import configparser
import sys


def main(argv):
    path, expected = argv[1], [arg.rsplit(":", 1) for arg in argv[2:]]
    with open(path, "rb") as f:
        text = f.read().decode("cp1252")
    parser = configparser.ConfigParser(interpolation=None, strict=True)
    parser.optionxform = str  # keep the keys' case
    parser.read_string(text)
    problems = []
    if parser.sections() != [name for name, _ in expected]:
        problems.append("sections %s" % parser.sections())
    for name, count in expected:
        if name in parser and len(parser[name]) != int(count):
            problems.append("[%s] has %d keys, not %s" % (name, len(parser[name]), count))
    for name in parser.sections():
        if name == "Varnel":
            continue
        for key, value in parser[name].items():
            if not value or value[0] not in "0123456789.-":
                continue
            for number in value.split(","):
                try:
                    float(number)
                except ValueError:
                    problems.append("[%s] %s=%s is not a number" % (name, key, value))
                if number.startswith("0.") or number.startswith("-0."):
                    problems.append("[%s] %s=%s has a leading zero" % (name, key, value))
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
