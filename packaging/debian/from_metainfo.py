#!/usr/bin/python3
"""The Debian package's texts, made from the AppStream metadata, which holds
the program's description and its history of versions:

    from_metainfo.py description METAINFO
        the extended description, wrapped for the control file
    from_metainfo.py changelog METAINFO VERSION PACKAGE MAINTAINER OUT.gz
        Debian's changelog of every release, newest first
    from_metainfo.py manpage METAINFO VERSION PAGE.in OUT.gz
        the manual page with the newest release's version and date

Each checks that the newest release is the project's VERSION, so that the
metadata is not left behind when the version moves on. Compressed files are
made as Debian wants them: gzip -9, with no name and no time inside."""

import datetime
import email.utils
import gzip
import sys
import textwrap
import xml.etree.ElementTree as ElementTree


def paragraphs(element):
    return [" ".join("".join(p.itertext()).split()) for p in element.findall("p")] if element is not None else []


def releases(metainfo, version):
    found = [(r.get("version"), datetime.date.fromisoformat(r.get("date")), paragraphs(r.find("description")))
             for r in ElementTree.parse(metainfo).getroot().iter("release")]
    found.sort(key=lambda release: release[1], reverse=True)
    if not found or found[0][0] != version:
        sys.exit(f"{metainfo}: the newest release is not version {version}")
    return found


def write_gzip(path, text):
    with open(path, "wb") as raw, gzip.GzipFile(filename="", mode="wb", compresslevel=9, fileobj=raw,
                                                mtime=0) as packed:
        packed.write(text.encode("utf-8"))


def description(metainfo):
    text = paragraphs(ElementTree.parse(metainfo).getroot().find("description"))
    print("\n\n".join(textwrap.fill(p, width=79) for p in text))


def changelog(metainfo, version, package, maintainer, out):
    entries = []
    for number, date, notes in releases(metainfo, version):
        when = datetime.datetime.combine(date, datetime.time(12), datetime.timezone.utc)
        items = "\n".join(textwrap.fill(note, width=76, initial_indent="  * ", subsequent_indent="    ")
                          for note in notes or [f"Version {number}."])
        entries.append(f"{package} ({number}) unstable; urgency=medium\n\n{items}\n\n"
                       f" -- {maintainer}  {email.utils.format_datetime(when)}\n")
    write_gzip(out, "\n".join(entries))


def manpage(metainfo, version, page, out):
    number, date, _ = releases(metainfo, version)[0]
    with open(page, encoding="utf-8") as source:
        text = source.read()
    write_gzip(out, text.replace("@VERSION@", number).replace("@DATE@", date.isoformat()))


if __name__ == "__main__":
    {"description": description, "changelog": changelog, "manpage": manpage}[sys.argv[1]](*sys.argv[2:])
