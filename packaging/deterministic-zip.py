#!/usr/bin/python3
"""Writes a .zip whose bytes depend on the files' names and contents alone:
entries in name order, each dated SOURCE_DATE_EPOCH, with plain permissions
and no owner, access or change times.
    deterministic-zip.py ARCHIVE FOLDER   (run where FOLDER lies)"""

import os
import sys
import time
import zipfile

archive, folder = sys.argv[1], sys.argv[2]
# A zip's dates have no zone and start in 1980.
when = time.gmtime(max(int(os.environ["SOURCE_DATE_EPOCH"]), 315532800))[:6]
names = sorted(os.path.join(root, name) for root, _, files in os.walk(folder) for name in files)
with zipfile.ZipFile(archive, "w") as out:
    for name in names:
        entry = zipfile.ZipInfo(name, date_time=when)
        entry.external_attr = 0o100644 << 16
        entry.compress_type = zipfile.ZIP_DEFLATED
        with open(name, "rb") as data:
            out.writestr(entry, data.read(), compresslevel=9)
