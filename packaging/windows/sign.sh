#!/usr/bin/env bash
# sign.sh OSSLSIGNCODE CERTIFICATE.p12 DESCRIPTION FILE [TIMESTAMP-URL]:
# signs FILE in place (Authenticode, SHA-256), with a time stamp when a URL
# is given. The certificate's password comes from ZORBIX_SIGNING_PASSWORD
# through a pipe only.
set -euo pipefail
osslsigncode="$1" certificate="$2" description="$3" file="$4" timestamp="${5:-}"
signed="$file.signed"
trap 'rm -f "$signed"' EXIT
args=(sign -pkcs12 "$certificate" -readpass /dev/stdin -h sha256 -n "$description" -in "$file" -out "$signed")
[ -n "$timestamp" ] && args+=(-ts "$timestamp")
printf '%s' "${ZORBIX_SIGNING_PASSWORD:-}" | "$osslsigncode" "${args[@]}" >/dev/null
mv "$signed" "$file"
echo "signed $(basename "$file")"
