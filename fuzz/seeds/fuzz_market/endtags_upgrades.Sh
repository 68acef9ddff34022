<html><head><title>Upgrades</title></head><body>
<p><b>Upgrades</b>
<table border=1>
<tr><TH>Company<TH>Symbol<TH>Brokerage<TH>From<TH>To<TH>More
<tr><td colspan=6>2024-05-19
<tr><td>Ivory Labs Inc.<td>MGG<td>Alder Securities<td>Hold<td>Strong Buy<td><a href="http://127.0.0.1:18791/q?s=MGG">Quote</a>
<tr><td>Meridian Energy Inc.<td>LWA<td>Crane Partners<td>Sell<td>Hold<td><a href="http://127.0.0.1:18791/q?s=LWA">Quote</a>
<tr><td>Pioneer Bancorp Inc.<td>DEG<td>Alder Securities<td>Hold<td>Strong Buy<td><a href="http://127.0.0.1:18791/q?s=DEG">Quote</a>
<tr><td>Juniper Motors Inc.<td>NCOM<td>Crane Partners<td>Sell<td>Strong Buy<td><a href="http://127.0.0.1:18791/q?s=NCOM">Quote</a>
<tr><td>Orion Media Inc.<td>ZFVU<td>Birch Capital<td>Buy<td>Strong Buy<td><a href="http://127.0.0.1:18791/q?s=ZFVU">Quote</a>
<tr><td>Juniper Foods Inc.<td>FXG<td>Crane Partners<td>Sell<td>Hold<td><a href="http://127.0.0.1:18791/q?s=FXG">Quote</a>
<tr><td>Orion Pharma Inc.<td>NRU<td>Crane Partners<td>Underperform<td>Buy<td><a href="http://127.0.0.1:18791/q?s=NRU">Quote</a>
<tr><td>Ivory Media Inc.<td>IYG<td>Elm Street Advisors<td>Underperform<td>Hold<td><a href="http://127.0.0.1:18791/q?s=IYG">Quote</a>
<tr><td>Harbor Pharma Inc.<td>OGHG<td>Elm Street Advisors<td>Sell<td>Strong Buy<td><a href="http://127.0.0.1:18791/q?s=OGHG">Quote</a>
<tr><td>Juniper Bancorp Inc.<td>TFI<td>Alder Securities<td>Hold<td>Strong Buy<td><a href="http://127.0.0.1:18791/q?s=TFI">Quote</a>
<tr><td>Delta Networks Inc.<td>GTB<td>Crane Partners<td>Sell<td>Strong Buy<td><a href="http://127.0.0.1:18791/q?s=GTB">Quote</a>
<tr><td>Ivory Systems Inc.<td>JSKI<td>Alder Securities<td>Underperform<td>Buy<td><a href="http://127.0.0.1:18791/q?s=JSKI">Quote</a>
<tr><td>Pioneer Bancorp Inc.<td>BUUB<td>Dune Research<td>Underperform<td>Hold<td><a href="http://127.0.0.1:18791/q?s=BUUB">Quote</a>
<tr><td>Alpine Retail Inc.<td>ZIJ<td>Alder Securities<td>Buy<td>Strong Buy<td><a href="http://127.0.0.1:18791/q?s=ZIJ">Quote</a>
<tr><td>Nova Holdings Inc.<td>QJG<td>Alder Securities<td>Underperform<td>Strong Buy<td><a href="http://127.0.0.1:18791/q?s=QJG">Quote</a>
</table>
<!-- ................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................ -->
</body></html>
