#!/usr/bin/env bash
# Includes run one way: a floor sees only those before it, and only the platform sees a device.
set -euo pipefail
cd "$(dirname "$0")/../src"

floors=(platform game gui views online gameplay screens scenes)
devices='SDL|GLES|AL/|sqlite3|curl/|libxml|unicode/|stb_|tiny_gltf'
status=0
for i in "${!floors[@]}"; do
    later=$(IFS='|' && echo "${floors[*]:i+1}")
    if [[ -n $later ]] && grep -rnE "#include \"($later)/" "${floors[i]}"; then
        status=1
    fi
    if ((i > 0)) && grep -rnE "#include <($devices)" "${floors[i]}"; then
        status=1
    fi
done
((status == 0)) || echo "The includes above run the wrong way; see docs/architecture.md" >&2
exit $status
