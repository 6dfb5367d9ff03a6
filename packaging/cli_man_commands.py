#!/usr/bin/env python3
"""Writes the help2man include file of qiming-cli: a COMMANDS section with a subsection per
command (its usage and what it does), from `qiming-cli --help` (the command names) and
`qiming-cli help NAME`.

Usage: cli_man_commands.py QIMING_CLI OUTPUT
"""
import re
import subprocess
import sys


def roff(text):
    """Text as roff: backslashes and hyphens escaped, no line starting with a control character."""
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return "\n".join("\\&" + line if line.startswith((".", "'")) else line for line in text.split("\n"))


def main():
    cli, output = sys.argv[1], sys.argv[2]
    help_text = subprocess.run([cli, "--help"], check=True, capture_output=True, text=True).stdout
    commands = help_text.split("\nCommands", 1)[1].split("\n", 1)[1]
    names = []
    for line in commands.splitlines():
        match = re.match(r"  ([a-z][a-z-]*)", line)
        if match and match.group(1) not in names:
            names.append(match.group(1))
    sections = ["[COMMANDS]", "Each command prints one JSON object per line on standard output."]
    for name in names:
        usage, _, summary = subprocess.run([cli, "help", name], check=True, capture_output=True,
                                           text=True).stdout.partition("\n")
        sections += [".SS " + name, ".nf", roff(usage.removeprefix("usage: ")), ".fi"]
        if summary.strip():
            sections += [roff(summary.strip())]
    with open(output, "w", encoding="utf-8") as file:
        file.write("\n".join(sections) + "\n")


if __name__ == "__main__":
    main()
