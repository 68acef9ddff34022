<html><head><title>Broker Reports</title></head><body>
<table><tbody><tr><td><a href="/">Home</a> &gt; <a href="/Breadcrumb/reports">Reports</a></tbody></table>
<table border=1><tbody>
<tr><td>Ticker<td>Company<td>Broker<td>Report
<tr><td><a href="http://127.0.0.1:18791/q?s=IFU">IFU</a><td>Meridian Networks Inc.<td>Alder Securities<td>Cut to Hold <a href="/n/IFU">News</a> <a href="/c/IFU">Chart</a> <a href="/p/IFU">Compare</a>
<tr><td><a href="http://127.0.0.1:18791/q?s=TTGA">TTGA</a><td>Cedar Holdings Inc.<td>Dune Research<td>Target raised <a href="/n/TTGA">News</a> <a href="/c/TTGA">Chart</a> <a href="/p/TTGA">Compare</a>
<tr><td><a href="http://127.0.0.1:18791/q?s=TBXM">TBXM</a><td>Ember Motors Inc.<td>Alder Securities<td>Cut to Hold <a href="/n/TBXM">News</a> <a href="/c/TBXM">Chart</a> <a href="/p/TBXM">Compare</a>
<tr><td><a href="http://127.0.0.1:18791/q?s=KKOP">KKOP</a><td>Juniper Labs Inc.<td>Crane Partners<td>Cut to Hold <a href="/n/KKOP">News</a> <a href="/c/KKOP">Chart</a> <a href="/p/KKOP">Compare</a>
<tr><td><a href="http://127.0.0.1:18791/q?s=DMH">DMH</a><td>Alpine Media Inc.<td>Dune Research<td>Started at Outperform <a href="/n/DMH">News</a> <a href="/c/DMH">Chart</a> <a href="/p/DMH">Compare</a>
<tr><td><a href="http://127.0.0.1:18791/q?s=BYUF">BYUF</a><td>Lumen Motors Inc.<td>Dune Research<td>Raised to Buy <a href="/n/BYUF">News</a> <a href="/c/BYUF">Chart</a> <a href="/p/BYUF">Compare</a>
<tr><td><a href="http://127.0.0.1:18791/q?s=XHL">XHL</a><td>Alpine Motors Inc.<td>Crane Partners<td>Raised to Buy <a href="/n/XHL">News</a> <a href="/c/XHL">Chart</a> <a href="/p/XHL">Compare</a>
<tr><td><a href="http://127.0.0.1:18791/q?s=GPJ">GPJ</a><td>Nova Labs Inc.<td>Alder Securities<td>Target raised <a href="/n/GPJ">News</a> <a href="/c/GPJ">Chart</a> <a href="/p/GPJ">Compare</a>
<tr><td><a href="http://127.0.0.1:18791/q?s=HLBF">HLBF</a><td>Alpine Labs Inc.<td>Dune Research<td>Target raised <a href="/n/HLBF">News</a> <a href="/c/HLBF">Chart</a> <a href="/p/HLBF">Compare</a>
<tr><td><a href="http://127.0.0.1:18791/q?s=NVJG">NVJG</a><td>Cedar Materials Inc.<td>Crane Partners<td>Started at Outperform <a href="/n/NVJG">News</a> <a href="/c/NVJG">Chart</a> <a href="/p/NVJG">Compare</a>
<tr><td><a href="http://127.0.0.1:18791/q?s=MQV">MQV</a><td>Keystone Labs Inc.<td>Crane Partners<td>Target raised <a href="/n/MQV">News</a> <a href="/c/MQV">Chart</a> <a href="/p/MQV">Compare</a>
<tr><td><a href="http://127.0.0.1:18791/q?s=GDAT">GDAT</a><td>Pioneer Labs Inc.<td>Dune Research<td>Target raised <a href="/n/GDAT">News</a> <a href="/c/GDAT">Chart</a> <a href="/p/GDAT">Compare</a>
</tbody></table>
<!-- START BLOOMBERG NEWS -->
<table border=1><tbody>
<tr><td>2024-03-06<td>PVEK<td>Beacon Foods Inc. rated buy, target 17,247<td>Wire
<tr><td>2024-10-08<td>ZFD<td>Ivory Materials Inc. rated hold, target 75,074<td>Wire
<tr><td>2024-02-14<td>IAJ<td>Lumen Systems Inc. rated buy, target 8,958<td>Wire
<tr><td>2024-08-21<td>JDOS<td>Lumen Retail Inc. rated hold, target 3,701<td>Wire
<tr><td>2024-06-04<td>LVL<td>Lumen Labs Inc. rated buy, target 78,577<td>Wire
<tr><td>2024-06-22<td>QSW<td>Cedar Holdings Inc. rated buy, target 83,464<td>Wire
<tr><td>2024-08-14<td>KRGA<td>Delta Materials Inc. rated hold, target 37,539<td>Wire
<tr><td>2024-11-05<td>GBC<td>Harbor Motors Inc. rated buy, target 50,233<td>Wire
</tbody></table>
</body></html>
